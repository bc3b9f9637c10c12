// The raster surface's lines in a style of their own and its translucent faces.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/BlendRun.h"
#include "raster/EdgeWalk.h"
#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"
#include "raster/WideLine.h"

static_assert(TPenSquare(2).low == -1 && TPenSquare(2).high == 0, "the square StyledLine writes for width 2");


// Drawn as Line draws its pens: a thin one a point of the walk each, its last left out, a wide
// one the square of its width on every point; each point takes the ramp's colour at its share of
// the way along the longer axis.
void TRasterSurface::StyledLine(const TLineStyle& style, const TDevicePoint& tail, const TDevicePoint& head) {
  if (style.width <= 0 || style.count <= 0 || !style.ramp) return;
  if (style.smooth) return SmoothLine(style, tail, head);
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  if (strokes) strokes->Add({tail.x, tail.y, head.x, head.y, style.width});
  if (written) written->MarkLine(tail.x, tail.y, head.x, head.y, style.width);
  // From here on in the canvas's pixels.
  TRasterImage& canvas = Canvas();
  const TDevicePoint a = OnCanvas(tail), b = OnCanvas(head);
  const TStrokeRecord::TStroke line{a.x, a.y, b.x, b.y, style.width};

  // The ramp's position in 1/65536ths: its start and its change a step along the longer axis.
  const bool steep = std::llabs(int64_t{b.y} - a.y) > std::llabs(int64_t{b.x} - a.x);
  const int64_t start = steep ? a.y : a.x;
  const int64_t length = (steep ? b.y : b.x) - start;
  const double last = style.count - 1;
  const double from = std::clamp(style.from, 0.0, last), to = std::clamp(style.to, 0.0, last);
  const auto first = static_cast<int64_t>(std::llround(from * 65536.0));
  const int64_t step = length != 0 ? static_cast<int64_t>(std::llround((to - from) * 65536.0)) / length : 0;
  const TColour* ramp = style.ramp;
  auto colourAt = [&](int32_t x, int32_t y) {
    const int64_t along = (steep ? y : x) - start;
    const int64_t position = std::clamp<int64_t>((first + along * step + 32768) >> 16, 0, style.count - 1);
    return RasterPixel(ramp[position]);
  };

  if (step == 0) {
    const TRasterPixel pixel = colourAt(a.x, a.y);
    return Stroke(canvas, line, [pixel](int32_t, int32_t) { return pixel; });
  }
  // A line whose pen stays inside the image is walked whole, one point a step along the longer
  // axis, so the position only adds the step from point to point.
  constexpr int32_t shortSide = 1 << 29;
  if (canvas.Width() <= shortSide && canvas.Height() <= shortSide &&
      TPenSquare(style.width).Inside(a.x, a.y, b.x, b.y, canvas.Width(), canvas.Height())) {
    int64_t position = first + 32768;
    const int64_t perPoint = length < 0 ? -step : step;  // the walk goes the way of b
    const int64_t end = style.count - 1;
    auto next = [&](int32_t, int32_t) {
      const TRasterPixel pixel = RasterPixel(ramp[std::clamp<int64_t>(position >> 16, 0, end)]);
      position += perPoint;
      return pixel;
    };
    TRasterPixel* const origin = canvas.Row(0);
    const size_t stride = canvas.Stride();
    if (style.width == 2) {  // the usual wide pen: its square of four written straight
      return WalkLine<int32_t>(a.x, a.y, b.x, b.y, false, [&](int32_t x, int32_t y) {
        TRasterPixel* p = origin + static_cast<size_t>(y - 1) * stride + (x - 1);
        p[0] = p[1] = p[stride] = p[stride + 1] = next(x, y);
      });
    }
    if (style.width > 2) return PaintWideLine(canvas, line, next);
    return WalkLine<int32_t>(a.x, a.y, b.x, b.y, true,
                             [&](int32_t x, int32_t y) { origin[static_cast<size_t>(y) * stride + x] = next(x, y); });
  }
  Stroke(canvas, line, colourAt);
}

template <typename ColourAt>
void TRasterSurface::Stroke(TRasterImage& canvas, const TStrokeRecord::TStroke& line, ColourAt colourAt) {
  if (line.width > 1) return PaintWideLine(canvas, line, colourAt);
  WalkLineWithin(line.x0, line.y0, line.x1, line.y1, true, 0, 0, canvas.Width() - 1, canvas.Height() - 1,
                 [&](int32_t x, int32_t y) { canvas.Row(y)[x] = colourAt(x, y); });
}

// Blending reads what lies under the face, so the black owed is made first. Faces seen through lie
// over one another across the whole picture, and hardly a tile under them keeps one colour: the
// tiles are not followed for the rest of the frame, which costs less than following each span.
// The faces of a few corners near the image (all the scene's) are held back and blended a band of
// rows at a time; the rest, rare, are blended at once after those held.
void TRasterSurface::TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) {
  if (count < 2) return;
  if (opacity >= 256) return Face(colour, points, count);
  if (opacity <= 0) return;
  if (owed && owed->Any()) MakeOwedBlack();
  if (strokes) strokes->Forget();
  if (tiles) tiles->Forget();
  const TPolygonRows rows = PolygonRows(points, count, image.Height());
  const int32_t top = std::max(rows.top, clip.top), bottom = std::min(rows.bottom, clip.bottom);
  if (top >= bottom) return;
  // The queue blends whole rows of the image: a face clipped at the sides is blended at once.
  if (rows.walkable && !clipView) {
    return Blends().Add(points, count, top, bottom, RasterPixel(colour), static_cast<uint32_t>(opacity));
  }
  FlushBlends();
  blendOpacity = opacity;
  FillPolygon(points, count, RasterPixel(colour));
  blendOpacity = 0;
}

void TRasterSurface::FlushBlends() {
  TBlendQueue& queue = Blends();
  if (!queue.Empty()) queue.Flush(image, written);
}

void TRasterSurface::BlendSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  const TBlendSpan span{y, x0, x1};
  BlendSpans(image, &span, 1, pixel, static_cast<uint32_t>(blendOpacity));
  if (written) written->MarkSpan(y, x0, x1);
}
