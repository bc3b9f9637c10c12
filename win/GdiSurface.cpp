/*
 * Carries out the scene's drawing calls on the device context given to Bind. Bind remembers the
 * pen and brush it finds there, the drawing methods select others, and Unbind puts the first two
 * back. Brushes outlive a binding: they stay in a cache by colour, so DeleteBrush does nothing and
 * the destructor frees them. Drawing calls belong between Bind and Unbind, since they work on the
 * bound dc.
 */
#include "win/GdiSurface.h"

#include <algorithm>

#include "scene/Pens.h"
#include "win/GdiRegion.h"

namespace {

HGDIOBJ AsObject(uintptr_t handle) { return reinterpret_cast<HGDIOBJ>(handle); }

}  // namespace

// Unbind comes first: it takes a kept brush out of the context, and only then can ReleaseBrushes
// delete it.
TGdiSurface::~TGdiSurface() {
  Unbind();
  ReleaseBrushes();
}

// Call Unbind before binding another context, since the two remembered objects are overwritten
// here.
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

// FillRect would fill an inverted rectangle as if its sides were in order.
void TGdiSurface::FillBlack(const TIntRect& r) {
  if (r.left >= r.right || r.top >= r.bottom) return;
  const RECT rect = {r.left, r.top, r.right, r.bottom};
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void TGdiSurface::FillBlackRects(const TIntRect* rects, size_t count) {
  if (count == 1) {
    FillBlack(rects[0]);
    return;
  }
  // The region is null for an empty list as well as for a failed call; the base class then gets
  // the same list.
  const TRegion region = CreateRectsRegion(rects, count, regionBuffer);
  if (!region) {
    TSurface::FillBlackRects(rects, count);
    return;
  }
  FillRgn(dc, region.get(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void TGdiSurface::SelectPen(TPenHandle pen) { SelectObject(dc, AsObject(pen)); }

void TGdiSurface::SelectNullPen() { SelectObject(dc, GetStockObject(NULL_PEN)); }

void TGdiSurface::MoveTo(int32_t x, int32_t y) { MoveToEx(dc, x, y, nullptr); }

void TGdiSurface::LineTo(int32_t x, int32_t y) { ::LineTo(dc, x, y); }

void TGdiSurface::SetAlternateFill() { SetPolyFillMode(dc, ALTERNATE); }

// The handle is good until its brush is replaced or released, so ask for the colour again rather
// than storing the handle.
TBrushHandle TGdiSurface::CreateSolidBrush(TColour colour) {
  ++uses;
  for (TKeptBrush& kept : brushes) {
    if (kept.colour == colour) {
      kept.lastUse = uses;
      return reinterpret_cast<TBrushHandle>(kept.brush);
    }
  }
  // Made before a kept brush is given up, so a failure leaves the cache as it was.
  HBRUSH brush = ::CreateSolidBrush(colour);
  if (!brush) return 0;
  if (brushes.size() < keptBrushes) {
    brushes.push_back({colour, brush, uses});
    return reinterpret_cast<TBrushHandle>(brush);
  }
  // The lowest lastUse goes: with red used at 1 and 3 and blue at 2, blue is replaced.
  TKeptBrush& oldest = *std::min_element(
      brushes.begin(), brushes.end(),
      [](const TKeptBrush& a, const TKeptBrush& b) { return a.lastUse < b.lastUse; });
  // A brush still selected cannot be deleted.
  if (dc && GetCurrentObject(dc, OBJ_BRUSH) == oldest.brush) SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(oldest.brush);
  oldest = {colour, brush, uses};
  return reinterpret_cast<TBrushHandle>(brush);
}

void TGdiSurface::SelectBrush(TBrushHandle brush) { SelectObject(dc, AsObject(brush)); }

void TGdiSurface::SelectWhiteBrush() { SelectObject(dc, GetStockObject(WHITE_BRUSH)); }

void TGdiSurface::DeleteBrush(TBrushHandle) {}  // kept for the next frames; see ReleaseBrushes

void TGdiSurface::ReleaseBrushes() {
  for (const TKeptBrush& kept : brushes) DeleteObject(kept.brush);
  brushes.clear();
}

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
