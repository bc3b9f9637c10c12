#include "win/GdiSurface.h"

#include "scene/Pens.h"

namespace {

HGDIOBJ AsObject(uintptr_t handle) { return reinterpret_cast<HGDIOBJ>(handle); }

}  // namespace

void TGdiSurface::Bind(HDC target) {
  dc = target;
  originalPen = GetCurrentObject(dc, OBJ_PEN);
  originalBrush = GetCurrentObject(dc, OBJ_BRUSH);
}

void TGdiSurface::Unbind() {
  if (!dc) return;
  SelectObject(dc, originalPen);
  SelectObject(dc, originalBrush);
  dc = nullptr;
}

void TGdiSurface::FillBlack(const TIntRect& r) {
  const RECT rect = {r.left, r.top, r.right, r.bottom};
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void TGdiSurface::SelectPen(TPenHandle pen) { SelectObject(dc, AsObject(pen)); }

void TGdiSurface::SelectNullPen() { SelectObject(dc, GetStockObject(NULL_PEN)); }

void TGdiSurface::MoveTo(int32_t x, int32_t y) { MoveToEx(dc, x, y, nullptr); }

void TGdiSurface::LineTo(int32_t x, int32_t y) { ::LineTo(dc, x, y); }

void TGdiSurface::SetAlternateFill() { SetPolyFillMode(dc, ALTERNATE); }

TBrushHandle TGdiSurface::CreateSolidBrush(TColour colour) {
  return reinterpret_cast<TBrushHandle>(::CreateSolidBrush(colour));
}

void TGdiSurface::SelectBrush(TBrushHandle brush) { SelectObject(dc, AsObject(brush)); }

void TGdiSurface::SelectWhiteBrush() { SelectObject(dc, GetStockObject(WHITE_BRUSH)); }

void TGdiSurface::DeleteBrush(TBrushHandle brush) { DeleteObject(AsObject(brush)); }

void TGdiSurface::Polygon(const TDevicePoint* points, int count) {
  if (count <= 0) return;
  corners.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) corners[i] = {points[i].x, points[i].y};
  ::Polygon(dc, corners.data(), count);
}

TPenHandle TGdiPenFactory::CreateSolidPen(int width, TColour colour) {
  return reinterpret_cast<TPenHandle>(CreatePen(PS_SOLID, width, colour));
}

void TGdiPenFactory::DeletePen(TPenHandle pen) { DeleteObject(AsObject(pen)); }

TGdiScenePens::TGdiScenePens() { CreateScenePens(factory); }

TGdiScenePens::~TGdiScenePens() { DeleteScenePens(factory); }
