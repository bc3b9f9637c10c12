#pragma once
// The pixels of a line drawn with a pen wider than widestPen (a scaled pen): the same pixels as
// the square of the pen's width on every point of the walk, but each square written only where
// it leaves the one before, a column and a row of it a step instead of all of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterImage.h"
#include "raster/StrokeRecord.h"

namespace wide_line {

// The walk's squares, each as its new part: put(left, top, right, bottom, pixel) for pixels left
// to right - 1 of rows top to bottom - 1, in the pixel colourAt gives its walk point.
template <typename Walk, typename ColourAt, typename Put>
void PutSquares(const TPenSquare& pen, Walk walk, ColourAt colourAt, Put put) {
  const int32_t low = pen.low, high = pen.high;
  bool any = false;
  int32_t lastX = 0, lastY = 0;
  walk([&](int32_t x, int32_t y) {
    const TRasterPixel pixel = colourAt(x, y);
    const int32_t dx = x - lastX, dy = y - lastY;
    if (!any || dx < -1 || dx > 1 || dy < -1 || dy > 1) {
      put(x + low, y + low, x + high + 1, y + high + 1, pixel);
    } else {
      if (dx != 0) {
        const int32_t column = dx > 0 ? x + high : x + low;
        put(column, y + low, column + 1, y + high + 1, pixel);
      }
      if (dy != 0) {
        const int32_t row = dy > 0 ? y + high : y + low;
        put(x + low, row, x + high + 1, row + 1, pixel);
      }
    }
    any = true;
    lastX = x;
    lastY = y;
  });
}

}  // namespace wide_line

// colourAt(x, y) gives the pixel that the square at walk point (x, y) writes. A line whose
// squares all lie in the image is walked and written without clipping.
template <typename ColourAt>
void PaintWideLine(TRasterImage& image, const TStrokeRecord::TStroke& line, ColourAt colourAt) {
  const int32_t width = image.Width(), height = image.Height();
  const TPenSquare pen(line.width);
  constexpr int32_t shortSide = 1 << 29;  // a line inside the image is shorter on both axes
  if (width <= shortSide && height <= shortSide && pen.Inside(line.x0, line.y0, line.x1, line.y1, width, height)) {
    TRasterPixel* const origin = image.Row(0);
    const size_t stride = image.Stride();
    return wide_line::PutSquares(
        pen,
        [&](auto visit) { WalkLine<int32_t>(line.x0, line.y0, line.x1, line.y1, pen.thin, visit); }, colourAt,
        [&](int32_t left, int32_t top, int32_t right, int32_t bottom, TRasterPixel pixel) {
          TRasterPixel* row = origin + static_cast<size_t>(top) * stride + left;
          for (int32_t r = top; r < bottom; ++r, row += stride) {
            for (int32_t c = 0; c < right - left; ++c) row[c] = pixel;
          }
        });
  }
  wide_line::PutSquares(
      pen,
      [&](auto visit) {
        WalkLineWithin(line.x0, line.y0, line.x1, line.y1, pen.thin, -pen.high, -pen.high, width - 1 - pen.low,
                       height - 1 - pen.low, visit);
      },
      colourAt,
      [&](int32_t left, int32_t top, int32_t right, int32_t bottom, TRasterPixel pixel) {
        left = std::max(left, 0);
        right = std::min(right, width);
        top = std::max(top, 0);
        bottom = std::min(bottom, height);
        if (left >= right) return;
        for (int32_t row = top; row < bottom; ++row) std::fill(image.Row(row) + left, image.Row(row) + right, pixel);
      });
}
