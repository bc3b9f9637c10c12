#include "scene/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

TRasterImage::TRasterImage(int32_t width, int32_t height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      rgb(static_cast<size_t>(this->width) * this->height * 3, 0) {}

TColour TRasterImage::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return black;
  const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  return MakeColour(p[0], p[1], p[2]);
}

void TRasterImage::SetPixel(int32_t x, int32_t y, TColour colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  p[0] = colour & 0xFF;
  p[1] = (colour >> 8) & 0xFF;
  p[2] = (colour >> 16) & 0xFF;
}

void TRasterImage::FillSpan(int32_t y, int32_t x0, int32_t x1, TColour colour) {
  if (y < 0 || y >= height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width);
  if (x0 >= x1) return;
  uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x0) * 3];
  const uint8_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  if (r == g && g == b) {  // black, white and the greys: every byte alike
    std::memset(p, r, static_cast<size_t>(x1 - x0) * 3);
    return;
  }
  for (int32_t x = x0; x < x1; ++x) {
    *p++ = r;
    *p++ = g;
    *p++ = b;
  }
}

void TRasterImage::CopyRect(const TRasterImage& from, const TIntRect& r) {
  const int32_t left = std::max(r.left, 0);
  const int32_t right = std::min({r.right, width, from.width});
  const int32_t top = std::max(r.top, 0);
  const int32_t bottom = std::min({r.bottom, height, from.height});
  if (left >= right) return;
  for (int32_t y = top; y < bottom; ++y) {
    std::memcpy(&rgb[(static_cast<size_t>(y) * width + left) * 3],
                &from.rgb[(static_cast<size_t>(y) * from.width + left) * 3],
                static_cast<size_t>(right - left) * 3);
  }
}

void TRasterImage::Fill(TColour colour) {
  for (int32_t y = 0; y < height; ++y) FillSpan(y, 0, width, colour);
}

TPenHandle TRasterPenFactory::CreateSolidPen(int width, TColour colour) {
  TSlot slot;
  slot.pen.width = width;
  slot.pen.colour = colour;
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

TRasterSurface::TRasterSurface(TRasterImage& image, const TRasterPenFactory& pens)
    : image(image), pens(pens) {}

void TRasterSurface::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                              TColour colour) {
  top = std::max(top, 0);
  bottom = std::min(bottom, image.Height());
  for (int32_t y = top; y < bottom; ++y) image.FillSpan(y, left, right, colour);
}

void TRasterSurface::FillBlack(const TIntRect& r) {
  FillRect(r.left, r.top, r.right, r.bottom, black);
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
  const bool thin = pen.width <= 1;
  const int32_t low = thin ? 0 : -(pen.width / 2);
  const int32_t high = thin ? 0 : low + pen.width - 1;
  auto plot = [&](int32_t x, int32_t y) {
    for (int32_t dy = low; dy <= high; ++dy)
      image.FillSpan(y + dy, x + low, x + high + 1, pen.colour);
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
  slot.colour = colour;
  slot.live = true;
  brushes.push_back(slot);
  return brushes.size();
}

void TRasterSurface::SelectBrush(TBrushHandle handle) {
  const long i = SlotOf(handle, brushes);
  if (i >= 0) brush = brushes[i].colour;
}

void TRasterSurface::SelectWhiteBrush() { brush = white; }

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
void TRasterSurface::FillPolygon(const TDevicePoint* points, int count, TColour colour) {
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
      image.FillSpan(y, from, to, colour);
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
