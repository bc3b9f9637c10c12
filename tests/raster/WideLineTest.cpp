// Scaled pens write only where each square leaves the last: the same pixels as the whole square
// on every point of the walk, inside the image and across its edges.
#include <gtest/gtest.h>

#include "TestRandom.h"
#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterImage.h"
#include "raster/RasterSurface.h"
#include "raster/WideLine.h"

namespace {

// The pen's squares on every point of the walk, or its points but the last for a thin pen.
void PaintReference(TRasterImage& image, const TStrokeRecord::TStroke& line) {
  const TPenSquare pen(line.width);
  WalkLine(line.x0, line.y0, line.x1, line.y1, pen.thin, [&](int32_t x, int32_t y) {
    for (int32_t row = y + pen.low; row <= y + pen.high; ++row) {
      for (int32_t column = x + pen.low; column <= x + pen.high; ++column) image.SetPixel(column, row, 0xFFFFFF);
    }
  });
}

TEST(WideLine, PaintsTheSquaresOfEveryWalkPoint) {
  constexpr int32_t width = 40, height = 30;
  TRandom next{7};
  for (int n = 0; n < 3000; ++n) {
    const int32_t penWidth = 2 + next(15);
    const TStrokeRecord::TStroke line{next(70) - 15, next(60) - 15, next(70) - 15, next(60) - 15, penWidth};
    TRasterImage painted(width, height), expected(width, height);
    PaintWideLine(painted, line, [](int32_t, int32_t) { return TRasterPixel{0xFFFFFF}; });
    PaintReference(expected, line);
    ASSERT_TRUE(painted == expected) << "width " << penWidth << " from " << line.x0 << "," << line.y0 << " to "
                                     << line.x1 << "," << line.y1;
  }
}

// Lines in a style of their own, of every width, along a ramp whose colours all show white: the
// pixels of the pen of that width, inside the image and across its edges.
TEST(StyledLine, CoversThePixelsOfThePenOfItsWidth) {
  constexpr int32_t width = 40, height = 30;
  const TColour whites[3] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  TRandom next{11};
  for (int n = 0; n < 3000; ++n) {
    TLineStyle style;
    style.width = 1 + next(6);
    style.ramp = whites;
    style.count = 3;
    style.from = next(3);
    style.to = next(3);
    const TDevicePoint a{next(60) - 10, next(50) - 10}, b{next(60) - 10, next(50) - 10};
    TRasterImage painted(width, height), expected(width, height);
    TRasterSurface(painted).StyledLine(style, a, b);
    PaintReference(expected, {a.x, a.y, b.x, b.y, style.width});
    ASSERT_TRUE(painted == expected) << "width " << style.width << " from " << a.x << "," << a.y << " to " << b.x
                                     << "," << b.y;
  }
}

}  // namespace
