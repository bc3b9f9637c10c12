#include "raster/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "raster/EdgeWalk.h"
#include "raster/PenSquare.h"
#include "raster/UniformTiles.h"

namespace {

const TColour white = MakeColour(255, 255, 255);
const TColour black = MakeColour(0, 0, 0);

// Position of a live handle in a table whose handles are positions + 1, or -1.
template <typename Slot>
long SlotOf(uintptr_t handle, const std::vector<Slot>& slots) {
  if (handle == 0 || handle > slots.size() || !slots[handle - 1].live) return -1;
  return static_cast<long>(handle - 1);
}

// Bresenham's walk from (x0, y0) to (x1, y1): visit(x, y) for every point, the last one left out
// when leaveLast is set. The error term is a TError: 64 bits for any two points, 32 (much the
// faster in a 32-bit program) for points less than 2^29 apart on either axis.
template <typename TError = int64_t, typename Visit>
void WalkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool leaveLast, Visit visit) {
  const TError dx = x0 < x1 ? TError{x1} - x0 : TError{x0} - x1;
  const TError dy = y0 < y1 ? TError{y0} - y1 : TError{y1} - y0;
  const int32_t sx = x0 < x1 ? 1 : -1;
  const int32_t sy = y0 < y1 ? 1 : -1;
  TError error = dx + dy;
  int32_t x = x0, y = y0;
  for (;;) {
    const bool last = x == x1 && y == y1;
    if (last && leaveLast) break;
    visit(x, y);
    if (last) break;
    const TError twice = 2 * error;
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

// The pixels of a line in an image of width x height: the point of a thin pen (last left out) or
// the square of a wide one at every point of the walk, clipped to the image.
template <typename Visit>
void ForEachLinePixel(const TStrokeRecord::TStroke& line, int32_t width, int32_t height, Visit visit) {
  const TPenSquare pen(line.width);
  const int32_t low = pen.low, high = pen.high;
  WalkLine(line.x0, line.y0, line.x1, line.y1, pen.thin, [&](int32_t x, int32_t y) {
    const int32_t left = std::max(x + low, 0), right = std::min(x + high + 1, width);
    const int32_t top = std::max(y + low, 0), bottom = std::min(y + high + 1, height);
    for (int32_t row = top; row < bottom; ++row) {
      for (int32_t column = left; column < right; ++column) visit(column, row);
    }
  });
}

// The pixels of a line in image: each square that whole(left, top, right, bottom) (corners
// included) allows is written as colour at once, the pixels of the others go to pixel(x, y) one by
// one. Where every square lies in the image, the usual widths are written out without clipping.
template <typename Whole, typename Pixel>
void PaintLine(TRasterImage& image, const TStrokeRecord::TStroke& line, TRasterPixel colour, Whole whole,
               Pixel pixel) {
  const int32_t width = image.Width(), height = image.Height();
  constexpr int32_t shortSide = 1 << 29;  // a line inside the image is shorter on both axes
  if (line.width > 2 || width > shortSide || height > shortSide ||
      !TPenSquare(line.width).Inside(line.x0, line.y0, line.x1, line.y1, width, height)) {
    return ForEachLinePixel(line, width, height, pixel);
  }
  TRasterPixel* const origin = image.Row(0);
  const size_t stride = image.Stride();
  auto at = [&](int32_t x, int32_t y) { return origin + static_cast<size_t>(y) * stride + x; };
  if (line.width <= 1) {
    return WalkLine<int32_t>(line.x0, line.y0, line.x1, line.y1, true, [&](int32_t x, int32_t y) {
      if (whole(x, y, x, y)) {
        *at(x, y) = colour;
      } else {
        pixel(x, y);
      }
    });
  }
  WalkLine<int32_t>(line.x0, line.y0, line.x1, line.y1, false, [&](int32_t x, int32_t y) {
    if (whole(x - 1, y - 1, x, y)) {
      TRasterPixel* p = at(x - 1, y - 1);
      p[0] = p[1] = p[stride] = p[stride + 1] = colour;
    } else {
      pixel(x - 1, y - 1), pixel(x, y - 1), pixel(x - 1, y), pixel(x, y);
    }
  });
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

bool TRasterPenFactory::Find(TPenHandle pen, TRasterPen& out) const {
  const long i = SlotOf(pen, slots);
  if (i < 0) return false;
  out = slots[i].pen;
  return true;
}

int TRasterPenFactory::LivePens() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const TSlot& s) { return s.live; }));
}

TRasterSurface::TRasterSurface(TRasterImage& image, const TPenTable& pens, TUniformTiles* tiles,
                               TStrokeRecord* strokes)
    : image(image),
      pens(pens),
      tiles(tiles),
      strokes(strokes),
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
  MadePendingBlack();
}

// The black lies under everything drawn after it: over the whole image, only a polygon drawn
// before it was made leaves other colours than the lines that follow.
void TRasterSurface::MadePendingBlack() {
  if (strokes && blackensAll && !filled) strokes->Blacken();
  blackensAll = false;
}

void TRasterSurface::RestrokeBlack() {
  owedCells.Reset(image.Width(), image.Height(), pendingBlack.Rects());
  std::vector<TStrokeRecord::TStroke>& list = strokes->Strokes();
  size_t kept = 0;
  for (const TStrokeRecord::TStroke& line : list) {
    if (!RestrokeInBlack(line)) list[kept++] = line;
  }
  list.resize(kept);
  pendingBlack.Clear();
  MadePendingBlack();
}

// Black goes only where it is owed, as the fills would put it: a line whose pixels all lie in
// cells that are black whole is simply drawn in black; of another, a square in such a cell is
// written as it is, the others pixel by pixel.
bool TRasterSurface::RestrokeInBlack(const TStrokeRecord::TStroke& line) {
  if (owedCells.HoldsLine(line.x0, line.y0, line.x1, line.y1, TPenSquare(line.width))) {
    DrawLine(line, 0);
    return true;
  }
  bool whole = true;
  auto held = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) { return owedCells.HoldsSquare(x0, y0, x1, y1); };
  PaintLine(image, line, 0, held, [&](int32_t x, int32_t y) {
    if (owedCells.Holds(x, y)) {
      image.Row(y)[x] = 0;
    } else {
      whole = false;
    }
  });
  return whole;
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
  const bool all = r.left <= 0 && r.top <= 0 && r.right >= image.Width() && r.bottom >= image.Height();
  if (putsOffBlack && !drawn) {
    blackensAll = blackensAll || all;
    return pendingBlack.Add(r);
  }
  if (pendingBlack.Any()) MakePendingBlack();
  FillRect(r.left, r.top, r.right, r.bottom, RasterPixel(black));
  if (strokes && all) strokes->Blacken();
}

void TRasterSurface::SelectPen(TPenHandle handle) {
  // As with SelectObject, a handle that names no pen leaves the selection as it was.
  TRasterPen found;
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

// A thin pen leaves out the last point, as GDI's LineTo does; a wide one puts a square of its
// width on every point, ends included, which is what a round-ended stroke of that width covers
// once it is sampled at pixel centres.
void TRasterSurface::Stroke(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (!hasPen) return;
  const bool first = !drawn;  // only black put off before it
  drawn = true;
  if (tiles) {
    tiles->Forget();
    tiles = nullptr;
  }
  if (pendingBlack.Any()) {
    if (first && strokes && strokes->Known()) {
      RestrokeBlack();
    } else {
      MakePendingBlack();
    }
  }
  const TStrokeRecord::TStroke line{x0, y0, x1, y1, pen.width};
  if (strokes) strokes->Add(line);
  DrawLine(line, pen.pixel);
}

void TRasterSurface::DrawLine(const TStrokeRecord::TStroke& line, TRasterPixel colour) {
  PaintLine(
      image, line, colour, [](int32_t, int32_t, int32_t, int32_t) { return true; },
      [&](int32_t x, int32_t y) { image.Row(y)[x] = colour; });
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
// inside, or on a left or top edge. Polygons of a few corners near the image (the scene's quads)
// are walked edge by edge in integers; others take the crossings of each row in floating point,
// which gives the same pixels wherever both apply.
void TRasterSurface::FillPolygon(const TDevicePoint* points, int count, TRasterPixel pixel) {
  if (tiles) tiles->BeginFill();
  drawn = true;
  filled = true;
  if (strokes) strokes->Forget();
  int32_t top = points[0].y, bottom = points[0].y;
  bool near = true;
  for (int i = 0; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
    near = near && std::abs(points[i].x) <= TEdgeWalk::limit && std::abs(points[i].y) <= TEdgeWalk::limit;
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, image.Height());
  if (top >= bottom) return;
  if (near && count <= walkedCorners) return FillWalked(points, count, top, bottom, pixel);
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

// Rows top to bottom - 1 of the polygon; a convex one meets each row twice, so its crossings need
// no sorting.
void TRasterSurface::FillWalked(const TDevicePoint* points, int count, int32_t top, int32_t bottom,
                                TRasterPixel pixel) {
  TEdgeWalk edges[walkedCorners];
  int live = 0;
  for (int i = 0; i < count; ++i) {
    const TDevicePoint& a = points[i];
    const TDevicePoint& b = points[i + 1 == count ? 0 : i + 1];
    if (a.y == b.y || std::max(a.y, b.y) <= top || std::min(a.y, b.y) >= bottom) continue;
    edges[live].Start(a, b, std::max(std::min(a.y, b.y), top));
    ++live;
  }
  int32_t crossings[walkedCorners];
  for (int32_t y = top; y < bottom; ++y) {
    int found = 0;
    for (int e = 0; e < live; ++e) {
      TEdgeWalk& edge = edges[e];
      if (y < edge.top || y >= edge.bottom) continue;
      crossings[found++] = edge.x;
      edge.Step();
    }
    if (found == 2) {
      FillSpan(y, std::min(crossings[0], crossings[1]), std::max(crossings[0], crossings[1]), pixel);
      continue;
    }
    for (int k = 1; k < found; ++k) {  // a handful: sorted by insertion
      const int32_t value = crossings[k];
      int j = k;
      for (; j > 0 && crossings[j - 1] > value; --j) crossings[j] = crossings[j - 1];
      crossings[j] = value;
    }
    for (int k = 0; k + 1 < found; k += 2) FillSpan(y, crossings[k], crossings[k + 1], pixel);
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
