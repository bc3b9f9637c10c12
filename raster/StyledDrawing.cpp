// The raster surface's lines in a style of their own and its translucent faces.
#include <algorithm>
#include <cmath>

#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"

namespace {

// a blended towards b by opacity (of 256), channel by channel: two channels at once in the red
// and blue lanes, whose products keep below the green lane between them.
inline TRasterPixel Blend(TRasterPixel a, TRasterPixel b, uint32_t opacity) {
  const uint32_t keep = 256 - opacity;
  const uint32_t redBlue = ((b & 0xFF00FFu) * opacity + (a & 0xFF00FFu) * keep) >> 8 & 0xFF00FFu;
  const uint32_t green = ((b & 0x00FF00u) * opacity + (a & 0x00FF00u) * keep) >> 8 & 0x00FF00u;
  return redBlue | green;
}

}  // namespace

// Drawn as Line draws its pens, the square of the width on every point of the walk, each point's
// colour the ramp's at its share of the way along the longer axis.
void TRasterSurface::StyledLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) {
  if (style.width <= 0 || style.count <= 0 || !style.ramp) return;
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  const TStrokeRecord::TStroke line{a.x, a.y, b.x, b.y, style.width};
  if (strokes) strokes->Add(line);

  const int32_t width = image.Width(), height = image.Height();
  const TPenSquare pen(style.width);
  const bool steep = std::llabs(int64_t{b.y} - a.y) > std::llabs(int64_t{b.x} - a.x);
  const double start = steep ? a.y : a.x;
  const double length = (steep ? b.y : b.x) - start;
  const double last = style.count - 1;
  const double from = std::clamp(style.from, 0.0, last), to = std::clamp(style.to, 0.0, last);
  TRasterPixel solid = RasterPixel(style.ramp[0]);
  WalkLineWithin(a.x, a.y, b.x, b.y, pen.thin, -pen.high, -pen.high, width - 1 - pen.low, height - 1 - pen.low,
                 [&](int32_t x, int32_t y) {
                   TRasterPixel pixel = solid;
                   if (style.count > 1) {
                     const double share = length != 0.0 ? ((steep ? y : x) - start) / length : 0.0;
                     pixel = RasterPixel(style.ramp[static_cast<size_t>(std::lround(from + share * (to - from)))]);
                   }
                   const int32_t left = std::max(x + pen.low, 0), right = std::min(x + pen.high + 1, width);
                   const int32_t top = std::max(y + pen.low, 0), bottom = std::min(y + pen.high + 1, height);
                   for (int32_t row = top; row < bottom; ++row) std::fill(image.Row(row) + left, image.Row(row) + right, pixel);
                 });
}

// Blending reads what lies under the face, so the black owed is made first, and the tiles it
// covers no longer hold one colour.
void TRasterSurface::TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) {
  if (count < 2) return;
  if (opacity >= 256) return Face(colour, points, count);
  if (opacity <= 0) return;
  if (owed && owed->Any()) MakeOwedBlack();
  if (strokes) strokes->Forget();
  blendOpacity = opacity;
  FillPolygon(points, count, RasterPixel(colour));
  blendOpacity = 0;
}

void TRasterSurface::BlendSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  TRasterPixel* row = image.Row(y);
  const auto opacity = static_cast<uint32_t>(blendOpacity);
  for (int32_t x = x0; x < x1; ++x) row[x] = Blend(row[x], pixel, opacity);
  if (tiles) tiles->Touch(y, x0, x1);
}
