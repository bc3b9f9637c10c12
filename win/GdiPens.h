#pragma once
// The scene's pens in GDI: a pen factory over CreatePen and DeleteObject that keeps, by handle,
// the width and colour of each pen it made and has not deleted, so that a raster surface drawing
// into a bitmap's bits paints with them; and the holder of the scene's four pens.
#include <windows.h>

#include <vector>

#include "raster/PenTable.h"
#include "scene/Surface.h"

class TGdiPenFactory final : public TPenFactory, public TPenTable {
 public:
  TPenHandle CreateSolidPen(int width, TColour colour) override;  // 0 when CreatePen fails
  void DeletePen(TPenHandle pen) override;
  bool Find(TPenHandle pen, TRasterPen& out) const override;

 private:
  struct TMade {
    TPenHandle handle;
    TRasterPen pen;
  };
  std::vector<TMade> made;
};

// The factory of the scene's pens, one for the process: every saver window finds them there.
TGdiPenFactory& ScenePenFactory();

// The scene's four pens for the life of the program: made by the constructor, deleted by the
// destructor, through ScenePenFactory.
class TGdiScenePens {
 public:
  TGdiScenePens();
  ~TGdiScenePens();
  TGdiScenePens(const TGdiScenePens&) = delete;
  TGdiScenePens& operator=(const TGdiScenePens&) = delete;
};
