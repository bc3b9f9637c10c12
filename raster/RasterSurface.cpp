#include "raster/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/EdgeWalk.h"
#include "raster/EraseRects.h"
#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterBackBuffer.h"
#include "raster/SmoothLine.h"
#include "raster/UniformTiles.h"
#include "raster/WideLine.h"
#include "scene/Pens.h"
#include "scene/TileMask.h"

namespace {

// The pixels of a line in an image of width x height: the point of a thin pen (last left out) or
// the square of a wide one at every point of the walk, clipped to the image. Only the part of
// the walk whose squares can reach the image is walked.
template <typename Visit>
void ForEachLinePixel(const TStrokeRecord::TStroke& line, int32_t width, int32_t height, Visit visit) {
  const TPenSquare pen(line.width);
  const int32_t low = pen.low, high = pen.high;
  WalkLineWithin(line.x0, line.y0, line.x1, line.y1, pen.thin, -high, -high, width - 1 - low, height - 1 - low,
                 [&](int32_t x, int32_t y) {
                   const int32_t left = std::max(x + low, 0), right = std::min(x + high + 1, width);
                   const int32_t top = std::max(y + low, 0), bottom = std::min(y + high + 1, height);
                   for (int32_t row = top; row < bottom; ++row) {
                     for (int32_t column = left; column < right; ++column) visit(column, row);
                   }
                 });
}

// The pixels of a line in image, each given its value by put (colour, or colour in some channels
// only); a pen wider than the widest is written as colour. Where every square lies in the image,
// the usual widths are written out without clipping.
template <typename Put>
void PaintLine(TRasterImage& image, const TStrokeRecord::TStroke& line, TRasterPixel colour, Put put) {
  if (line.width > widestPen) return PaintWideLine(image, line, [colour](int32_t, int32_t) { return colour; });
  const int32_t width = image.Width(), height = image.Height();
  constexpr int32_t shortSide = 1 << 29;  // a line inside the image is shorter on both axes
  if (width > shortSide || height > shortSide ||
      !TPenSquare(line.width).Inside(line.x0, line.y0, line.x1, line.y1, width, height)) {
    return ForEachLinePixel(line, width, height, [&](int32_t x, int32_t y) { put(image.Row(y)[x]); });
  }
  TRasterPixel* const origin = image.Row(0);
  const size_t stride = image.Stride();
  auto at = [&](int32_t x, int32_t y) { return origin + static_cast<size_t>(y) * stride + x; };
  if (line.width <= 1) {
    return WalkLine<int32_t>(line.x0, line.y0, line.x1, line.y1, true, [&](int32_t x, int32_t y) { put(*at(x, y)); });
  }
  WalkLine<int32_t>(line.x0, line.y0, line.x1, line.y1, false, [&](int32_t x, int32_t y) {
    TRasterPixel* p = at(x - 1, y - 1);
    put(p[0]);
    put(p[1]);
    put(p[stride]);
    put(p[stride + 1]);
  });
}

// Each pen's width and colour as the image holds it.
struct TRasterPen {
  int32_t width;
  TRasterPixel pixel;
};
constexpr TRasterPen RasterPen(TPen pen) { return {PenStyle(pen).width, RasterPixel(PenStyle(pen).colour)}; }
constexpr TRasterPen rasterPens[] = {RasterPen(penNone), RasterPen(penVisible), RasterPen(penBack),
                                     RasterPen(penHidden), RasterPen(penFront)};
static_assert(TPenSquare(2).low == -1 && TPenSquare(2).high == 0, "the square PaintLine writes for width 2");

}  // namespace

TRasterSurface::TRasterSurface(TRasterImage& image) : image(image), clip{0, 0, image.Width(), image.Height()} {}

TRasterSurface::TRasterSurface(TRasterImage& image, TRasterBackBuffer& buffer, TUniformTiles* tiles,
                               TStrokeRecord& strokes, TPendingBlack& owed, TChangedBlocks* written)
    : image(image),
      buffer(&buffer),
      tiles(tiles),
      strokes(&strokes),
      owed(&owed),
      written(written),
      clip{0, 0, image.Width(), image.Height()} {}

void TRasterSurface::Finish() {
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
}

TBlendQueue& TRasterSurface::Blends() { return buffer ? buffer->Blends() : ownBlends; }

// The black comes in pieces around what was painted, several to a row: its tiles become unknown.
void TRasterSurface::MakeOwedBlack() {
  owed->Make([&](int32_t y, int32_t x0, int32_t x1) {
    WritePixels(y, x0, x1, 0);
    if (tiles) tiles->Touch(y, x0, x1);
  });
}

void TRasterSurface::EraseLastFrame(const TTileMask& drawn, const TIntRect& box) {
  if (buffer) return buffer->EraseLastFrame(*this, drawn, box);
  EraseRects(drawn, box, image.Width(), image.Height(), fills);
  FillBlack(fills);
}

void TRasterSurface::FillBlack(const std::vector<TIntRect>& rects) {
  for (const TIntRect& r : rects) FillRect(r, 0);
}

void TRasterSurface::OweBlack(const std::vector<TIntRect>& rects) {
  for (const TIntRect& r : rects) owed->Add(r);
}

// Black pixels drawn anywhere: the tiles cannot follow them.
void TRasterSurface::StrokeBlack(const std::vector<TStrokeRecord::TStroke>& lines) {
  if (tiles) tiles->Forget();
  for (const TStrokeRecord::TStroke& line : lines) DrawLine(line, 0);
}

void TRasterSurface::FillSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  if (y < clip.top || y >= clip.bottom) return;
  x0 = std::max(x0, clip.left);
  x1 = std::min(x1, clip.right);
  if (x0 >= x1) return;
  if (blendOpacity) return BlendSpan(y, x0, x1, pixel);
  if (owed && owed->Any() && !owed->Cover(y, x0, x1)) {
    // The row's black goes under this span now; the fill's other rows keep their band.
    owed->MakeRow(y, [&](int32_t row, int32_t from, int32_t to) {
      WritePixels(row, from, to, 0);
      if (tiles) tiles->TouchUnder(row, from, to);
    });
  }
  if (channelKeep) return KeepChannels(y, x0, x1, pixel);
  if (!tiles) return WritePixels(y, x0, x1, pixel);
  tiles->PartsToFill(y, x0, x1, pixel, [&](int32_t from, int32_t to) { WritePixels(y, from, to, pixel); });
  tiles->Span(y, x0, x1, pixel);
}

void TRasterSurface::WritePixels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  image.FillPixels(y, x0, x1, pixel);
  if (written) written->MarkSpan(y, x0, x1);
}

void TRasterSurface::FillRect(const TIntRect& r, TRasterPixel pixel) {
  if (tiles) tiles->BeginFill();
  const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, image.Height());
  for (int32_t y = top; y < bottom; ++y) FillSpan(y, r.left, r.right, pixel);
}

// A thin pen leaves out the last point, as GDI's LineTo does; a wide one puts a square of its
// width on every point, ends included, which is what a round-ended stroke of that width covers
// once it is sampled at pixel centres. Lines lie over the black owed, which is made first.
void TRasterSurface::Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) {
  const TRasterPen& style = rasterPens[pen <= penFront ? pen : penNone];
  if (style.width == 0) return;
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  // Single pixels, too many to follow one by one for what they would save.
  if (tiles) tiles->Forget();
  const TStrokeRecord::TStroke line{a.x, a.y, b.x, b.y, style.width};
  if (strokes) strokes->Add(line);
  DrawLine(line, ChannelPixel(style.pixel));
}

// A smooth line is only drawn again to be erased: its own pixels turn black.
void TRasterSurface::DrawLine(const TStrokeRecord::TStroke& line, TRasterPixel colour) {
  if (line.smoothWidth > 0) {
    const TStrokeRecord::TStroke at = OnCanvas(line);
    EraseSmoothLine(Canvas(), line.smoothWidth, {at.x0, at.y0}, {at.x1, at.y1});
  } else if (channelKeep) {
    const TRasterPixel keep = channelKeep;
    PaintLine(Canvas(), OnCanvas(line), colour, [colour, keep](TRasterPixel& p) { p = (p & keep) | colour; });
  } else {
    PaintLine(Canvas(), OnCanvas(line), colour, [colour](TRasterPixel& p) { p = colour; });
  }
  if (written) written->MarkLine(line.x0, line.y0, line.x1, line.y1, line.width);
}

void TRasterSurface::Face(TColour colour, const TDevicePoint* points, int count) {
  if (count < 2) return;
  FlushBlends();
  if (strokes) strokes->Forget();
  FillPolygon(points, count, ChannelPixel(RasterPixel(colour)));
}

// Even-odd scan conversion sampled at pixel centres: a pixel is filled when its centre lies
// inside, or on a left or top edge. Polygons of a few corners near the image (the scene's quads)
// are walked edge by edge in integers; others take the crossings of each row in floating point,
// which gives the same pixels wherever both apply.
void TRasterSurface::FillPolygon(const TDevicePoint* points, int count, TRasterPixel pixel) {
  if (tiles) tiles->BeginFill();
  const TPolygonRows rows = PolygonRows(points, count, image.Height());
  const int32_t top = std::max(rows.top, clip.top), bottom = std::min(rows.bottom, clip.bottom);
  if (top >= bottom) return;
  if (rows.walkable) return FillWalked(points, count, top, bottom, pixel);
  std::vector<double> crossings;
  crossings.reserve(count);
  for (int32_t y = top; y < bottom; ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const TDevicePoint& a = points[i];
      const TDevicePoint& b = points[(i + 1) % count];
      if ((centre > a.y) == (centre > b.y)) continue;
      const double ax = a.x, ay = a.y;
      crossings.push_back(ax + (centre - ay) * (b.x - ax) / (b.y - ay));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const auto from = static_cast<int32_t>(std::ceil(crossings[k] - 0.5));
      const auto to = static_cast<int32_t>(std::ceil(crossings[k + 1] - 0.5));
      FillSpan(y, from, to, pixel);
    }
  }
}

void TRasterSurface::FillWalked(const TDevicePoint* points, int count, int32_t top, int32_t bottom,
                                TRasterPixel pixel) {
  TPolygonWalk walk;
  walk.Start(points, count, top, bottom);
  walk.Rows(bottom, [&](int32_t y, int32_t x0, int32_t x1) { FillSpan(y, x0, x1, pixel); });
}
