#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "raster/ChangedBlocks.h"
#include "raster/RasterSurface.h"
#include "scene/Pens.h"

namespace {

constexpr int32_t width = 203, height = 117;  // not whole blocks either way

bool Inside(const std::vector<TIntRect>& rects, int32_t x, int32_t y) {
  for (const TIntRect& r : rects) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

// Every pixel that a line of either pen paints lies in a block its marking marks, for lines
// across the image, level, upright, single points, and lines that start or end far outside.
TEST(ChangedBlocks, AMarkedLineHoldsEveryPixelThePensPaint) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> x(-40, width + 40), y(-40, height + 40);
  for (int round = 0; round < 400; ++round) {
    TDevicePoint a{x(random), y(random)}, b{x(random), y(random)};
    if (round % 7 == 1) b.y = a.y;
    if (round % 7 == 2) b.x = a.x;
    if (round % 7 == 3) b = a;
    if (round % 7 == 4) b = {b.x * 100000, b.y * -70000};
    for (TPen pen : {penVisible, penBack}) {
      SCOPED_TRACE(testing::Message() << "line " << a.x << "," << a.y << " to " << b.x << "," << b.y << ", pen "
                                      << int{pen});
      TRasterImage image(width, height);
      TRasterSurface surface(image);
      surface.Line(pen, a, b);
      TChangedBlocks blocks;
      blocks.Reset(width, height);
      blocks.Clear();
      blocks.MarkLine(a.x, a.y, b.x, b.y);
      for (int32_t py = 0; py < height; ++py) {
        for (int32_t px = 0; px < width; ++px) {
          if (image.Pixel(px, py) != 0) {
            ASSERT_TRUE(blocks.Marked(px, py)) << px << "," << py;
          }
        }
      }
    }
  }
}

// The rectangles hold every marked block and stay in the image; gaps and unions are joined only
// within their limits, and a rectangle that is cleared out whole unmarks its blocks alone.
TEST(ChangedBlocks, RectanglesHoldTheMarkedBlocksAndJoinWithinTheirLimits) {
  TChangedBlocks blocks;
  blocks.Reset(width, height);
  blocks.Clear();
  blocks.MarkSpan(0, 0, 1);        // block (0, 0)
  blocks.MarkSpan(3, 30, 33);      // blocks 3 and 4 of row 0: a gap of two after block 0
  blocks.MarkSpan(116, 200, 203);  // the last block, cut by both edges
  blocks.MarkLine(100, 40, 140, 80);
  const struct {
    TBlockJoin join;
    size_t rects;  // 0: not checked
  } cases[] = {{{0, 0}, 0}, {{1, 0}, 0}, {{2, 0}, 0}, {{4, 512}, 0}, {{64, 1 << 30}, 3}};  // rows of blocks apart stay apart
  size_t last = ~size_t{0};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.join.maxGap << ", joined " << c.join.joinedPixels);
    const std::vector<TIntRect> rects = blocks.Rects(c.join);
    EXPECT_LE(rects.size(), last);  // a looser join never needs more rectangles
    last = rects.size();
    if (c.rects) {
      EXPECT_EQ(rects.size(), c.rects);
    }
    for (const TIntRect& r : rects) {
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
                  r.top < r.bottom);
    }
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        if (blocks.Marked(x, y)) {
          ASSERT_TRUE(Inside(rects, x, y)) << x << "," << y;
        }
      }
    }
  }
  // A gap of two blocks in row 0: joined from a gap of 2 on, apart below it.
  EXPECT_FALSE(Inside(blocks.Rects({1, 0}), 10, 0));
  EXPECT_TRUE(Inside(blocks.Rects({2, 0}), 10, 0));

  blocks.Unmark({0, 0, 15, 15});  // block (0, 0) lies in it whole, block (1, 0) only in part
  EXPECT_FALSE(blocks.Marked(0, 0));
  EXPECT_TRUE(blocks.Marked(30, 3));
  blocks.Unmark({192, 112, width, height});  // reaches both edges: the cut block is whole in it
  EXPECT_FALSE(blocks.Marked(202, 116));
  blocks.Unmark({100, 40, 107, 47});  // no whole block
  EXPECT_TRUE(blocks.Marked(100, 40));
}

}  // namespace
