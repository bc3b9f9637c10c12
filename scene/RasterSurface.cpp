#include "scene/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "scene/UniformTiles.h"

namespace {

const TColour white = MakeColour(255, 255, 255);
const TColour black = MakeColour(0, 0, 0);

// Position of a live handle in a table whose handles are positions + 1, or -1.
template <typename Slot>
long SlotOf(uintptr_t handle, const std::vector<Slot>& slots) {
  if (handle == 0 || handle > slots.size() || !slots[handle - 1].live) return -1;
  return static_cast<long>(handle - 1);
}

}  // namespace

TPenHandle TRasterPenFactory::CreateSolidPen(int width, TColour colour) {
  TSlot slot;
  slot.pen.width = width;
  slot.pen.colour = colour;
  slot.pen.pixel = RasterPixel(colour);
  slot.live = true;
  slots.push_back(slot);
  return slots.size();
}

void TRasterPenFactory::DeletePen(TPenHandle pen) {
  const long i = SlotOf(pen, slots);
  if (i >= 0) slots[i].live = false;
}

bool TRasterPenFactory::Find(TPenHandle pen, TPen& out) const {
  const long i = SlotOf(pen, slots);
  if (i < 0) return false;
  out = slots[i].pen;
  return true;
}

int TRasterPenFactory::LivePens() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const TSlot& s) { return s.live; }));
}

TRasterSurface::TRasterSurface(TRasterImage& image, const TPenTable& pens, TUniformTiles* tiles)
    : image(image),
      pens(pens),
      tiles(tiles),
      putsOffBlack(tiles != nullptr),
      pendingBlack(image.Width(), image.Height()) {}

void TRasterSurface::Finish() {
  if (pendingBlack.Any()) MakePendingBlack();
}

// The black comes in pieces around what was painted, several to a row: its tiles become unknown.
void TRasterSurface::MakePendingBlack() {
  auto fill = [&](int32_t y, int32_t x0, int32_t x1) {
    image.FillPixels(y, x0, x1, 0);
    if (tiles) tiles->Touch(y, x0, x1);
  };
  pendingBlack.Make(fill);
}

void TRasterSurface::FillSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  if (y < 0 || y >= image.Height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, image.Width());
  if (x0 >= x1) return;
  if (pendingBlack.Any() && !pendingBlack.Cover(y, x0, x1)) {
    // The row's black goes under this span now; the fill's other rows keep their band.
    pendingBlack.MakeRow(y, [&](int32_t row, int32_t from, int32_t to) {
      image.FillPixels(row, from, to, 0);
      if (tiles) tiles->Forget();
    });
  }
  if (!tiles) return image.FillPixels(y, x0, x1, pixel);
  tiles->PartsToFill(y, x0, x1, pixel, [&](int32_t from, int32_t to) { image.FillPixels(y, from, to, pixel); });
  tiles->Span(y, x0, x1, pixel);
}

void TRasterSurface::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                              TRasterPixel pixel) {
  if (tiles) tiles->BeginFill();
  top = std::max(top, 0);
  bottom = std::min(bottom, image.Height());
  for (int32_t y = top; y < bottom; ++y) FillSpan(y, left, right, pixel);
}

void TRasterSurface::FillBlack(const TIntRect& r) {
  if (putsOffBlack && !drawn) return pendingBlack.Add(r);
  if (pendingBlack.Any()) MakePendingBlack();
  FillRect(r.left, r.top, r.right, r.bottom, RasterPixel(black));
}

void TRasterSurface::SelectPen(TPenHandle handle) {
  // As with SelectObject, a handle that names no pen leaves the selection as it was.
  TRasterPenFactory::TPen found;
  if (!pens.Find(handle, found)) return;
  pen = found;
  hasPen = true;
}

void TRasterSurface::SelectNullPen() { hasPen = false; }

void TRasterSurface::MoveTo(int32_t x, int32_t y) {
  currentX = x;
  currentY = y;
}

void TRasterSurface::LineTo(int32_t x, int32_t y) {
  Stroke(currentX, currentY, x, y);
  currentX = x;
  currentY = y;
}

// Bresenham's walk. A thin pen leaves out the last point, as GDI's LineTo does; a wide one puts
// a square of its width on every point, ends included, which is what a round-ended stroke of
// that width covers once it is sampled at pixel centres.
void TRasterSurface::Stroke(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (!hasPen) return;
  drawn = true;
  if (tiles) {
    tiles->Forget();
    tiles = nullptr;
  }
  if (pendingBlack.Any()) MakePendingBlack();
  const bool thin = pen.width <= 1;
  const int32_t low = thin ? 0 : -(pen.width / 2);
  const int32_t high = thin ? 0 : low + pen.width - 1;
  // Every point of a line is a pixel or a small square: written in place, without a span's call.
  const int32_t width = image.Width(), height = image.Height();
  const TRasterPixel colour = pen.pixel;
  auto plot = [&](int32_t x, int32_t y) {
    const int32_t left = std::max(x + low, 0), right = std::min(x + high + 1, width);
    const int32_t top = std::max(y + low, 0), bottom = std::min(y + high + 1, height);
    for (int32_t row = top; row < bottom; ++row) {
      TRasterPixel* line = image.Row(row);
      for (int32_t column = left; column < right; ++column) line[column] = colour;
    }
  };

  const int64_t dx = std::llabs(static_cast<int64_t>(x1) - x0);
  const int64_t dy = -std::llabs(static_cast<int64_t>(y1) - y0);
  const int32_t sx = x0 < x1 ? 1 : -1;
  const int32_t sy = y0 < y1 ? 1 : -1;
  int64_t error = dx + dy;
  int32_t x = x0, y = y0;
  for (;;) {
    const bool last = x == x1 && y == y1;
    if (last && thin) break;
    plot(x, y);
    if (last) break;
    const int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void TRasterSurface::SetAlternateFill() {}  // the only fill rule this surface has

TBrushHandle TRasterSurface::CreateSolidBrush(TColour colour) {
  TBrushSlot slot;
  slot.pixel = RasterPixel(colour);
  slot.live = true;
  brushes.push_back(slot);
  return brushes.size();
}

void TRasterSurface::SelectBrush(TBrushHandle handle) {
  const long i = SlotOf(handle, brushes);
  if (i >= 0) brush = brushes[i].pixel;
}

void TRasterSurface::SelectWhiteBrush() { brush = RasterPixel(white); }

void TRasterSurface::DeleteBrush(TBrushHandle handle) {
  const long i = SlotOf(handle, brushes);
  if (i >= 0) brushes[i].live = false;
}

int TRasterSurface::LiveBrushes() const {
  return static_cast<int>(
      std::count_if(brushes.begin(), brushes.end(), [](const TBrushSlot& s) { return s.live; }));
}

// Even-odd scan conversion sampled at pixel centres: a pixel is filled when its centre lies
// inside, or on a left or top edge.
void TRasterSurface::FillPolygon(const TDevicePoint* points, int count, TRasterPixel pixel) {
  if (tiles) tiles->BeginFill();
  drawn = true;
  int32_t top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, image.Height());
  std::vector<double> crossings;
  crossings.reserve(count);
  for (int32_t y = top; y < bottom; ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const TDevicePoint& a = points[i];
      const TDevicePoint& b = points[(i + 1) % count];
      if ((centre > a.y) == (centre > b.y)) continue;
      crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const auto from = static_cast<int32_t>(std::ceil(crossings[k] - 0.5));
      const auto to = static_cast<int32_t>(std::ceil(crossings[k + 1] - 0.5));
      FillSpan(y, from, to, pixel);
    }
  }
}

void TRasterSurface::Polygon(const TDevicePoint* points, int count) {
  if (count < 2) return;
  FillPolygon(points, count, brush);
  for (int i = 0; i < count; ++i) {
    const TDevicePoint& a = points[i];
    const TDevicePoint& b = points[(i + 1) % count];
    Stroke(a.x, a.y, b.x, b.y);
  }
}
