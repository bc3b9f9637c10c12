/*
 * Keeps a list beside GDI's own pens, so that Find can turn a handle back into its width and
 * colour.
 */
#include "win/GdiPens.h"

#include <algorithm>

#include "scene/Pens.h"

TPenHandle TGdiPenFactory::CreateSolidPen(int width, TColour colour) {
  const auto pen = reinterpret_cast<TPenHandle>(CreatePen(PS_SOLID, width, colour));
  // A failed CreatePen adds no entry, so the list never holds handle 0.
  if (pen) made.push_back({pen, {width, colour, RasterPixel(colour)}});
  return pen;
}

void TGdiPenFactory::DeletePen(TPenHandle pen) {
  DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
  made.erase(std::remove_if(made.begin(), made.end(), [pen](const TMade& m) { return m.handle == pen; }),
             made.end());
}

bool TGdiPenFactory::Find(TPenHandle pen, TRasterPen& out) const {
  if (pen == 0) return false;
  for (const TMade& m : made) {
    if (m.handle == pen) {
      out = m.pen;
      return true;
    }
  }
  return false;
}

// Built at the first call. TGdiScenePens calls it in its constructor, so the factory outlives a
// static holder.
TGdiPenFactory& ScenePenFactory() {
  static TGdiPenFactory factory;
  return factory;
}

TGdiScenePens::TGdiScenePens() { CreateScenePens(ScenePenFactory()); }

TGdiScenePens::~TGdiScenePens() { DeleteScenePens(ScenePenFactory()); }
