// Scaled pens write only where each square leaves the last: the same pixels as the whole square
// on every point of the walk, inside the image and across its edges.
#include <gtest/gtest.h>

#include "TestRandom.h"
#include "raster/LineWalk.h"
#include "raster/PenSquare.h"
#include "raster/RasterImage.h"
#include "raster/WideLine.h"

namespace {

TEST(WideLine, PaintsTheSquaresOfEveryWalkPoint) {
  constexpr int32_t width = 40, height = 30;
  TRandom next{7};
  for (int n = 0; n < 3000; ++n) {
    const int32_t penWidth = 2 + next(15);
    const TStrokeRecord::TStroke line{next(70) - 15, next(60) - 15, next(70) - 15, next(60) - 15, penWidth};
    TRasterImage painted(width, height), expected(width, height);
    PaintWideLine(painted, line, [](int32_t, int32_t) { return TRasterPixel{0xFFFFFF}; });
    const TPenSquare pen(penWidth);
    WalkLine(line.x0, line.y0, line.x1, line.y1, false, [&](int32_t x, int32_t y) {
      for (int32_t row = y + pen.low; row <= y + pen.high; ++row) {
        for (int32_t column = x + pen.low; column <= x + pen.high; ++column) expected.SetPixel(column, row, 0xFFFFFF);
      }
    });
    ASSERT_TRUE(painted == expected) << "width " << penWidth << " from " << line.x0 << "," << line.y0 << " to "
                                     << line.x1 << "," << line.y1;
  }
}

}  // namespace
