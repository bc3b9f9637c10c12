/*
 * Checks a grid of tiles laid over a window's client rectangle, in which segments and polygons
 * mark the tiles they touch. Reset sets the client and the tile size and has to come before
 * anything is added; a mask without it stays empty. The marks are then read back as points, as a
 * share of the area and as two kinds of rectangle lists, and these views must agree with each
 * other. Further cases cover merging, uniting masks, coordinates at the limits of int32_t and
 * clients without area.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "scene/TileMask.h"

namespace {

// With 16 pixel tiles the last column and row are cut by the client's edge (200 = 12.5 tiles, 120
// = 7.5); with 10 pixel tiles the grid fits exactly.
const TIntRect client = {0, 0, 200, 120};

TEST(TileMask, ALongDiagonalSetsABandAlongItNotItsBox) {
  TTileMask mask;
  mask.Reset({0, 0, 1920, 1080}, 16);
  mask.AddSegment({100, 100}, {1800, 1000});
  // About 0.74, so the band has to stay below 0.074 of the client.
  const double box = (1700.0 * 900.0) / (1920.0 * 1080.0);
  EXPECT_GT(mask.Share(), 0.0);
  EXPECT_LT(mask.Share(), box / 10);
  // On the line: at x = 950, y = 100 + 850 * 900 / 1700 = 550.
  EXPECT_TRUE(mask.Covers(950, 550));
  EXPECT_FALSE(mask.Covers(1700, 200));  // inside the box, far from the line
}

// Rects and Bands both cover exactly the set tiles, without overlap; Bands in X's YXBanded form.
TEST(TileMask, RectanglesAndBandsCoverExactlyTheSetTilesAndDoNotOverlap) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> x(0, 236), y(0, 99);
  // A client whose size is not a multiple of the tile size, away from the origin.
  const TIntRect area = {3, 7, 240, 100};
  for (int round = 0; round < 40; ++round) {
    TTileMask mask;
    mask.Reset(area, 16);
    for (int i = 0; i < 1 + round % 5; ++i) mask.AddSegment({x(random), y(random)}, {x(random), y(random)});
    for (const bool banded : {false, true}) {
      const std::vector<TIntRect> rects = banded ? mask.Bands() : mask.Rects();
      // Indexed by window coordinates without taking off the area's origin, hence sized by right
      // and bottom. The bounds asserted below end the test before a stray rectangle could write
      // outside it.
      std::vector<int> hits(static_cast<size_t>(area.right) * area.bottom, 0);
      double covered = 0.0;
      for (size_t k = 0; k < rects.size(); ++k) {
        const TIntRect& r = rects[k];
        ASSERT_LT(r.left, r.right);
        ASSERT_LT(r.top, r.bottom);
        ASSERT_GE(r.left, area.left);
        ASSERT_GE(r.top, area.top);
        ASSERT_LE(r.right, area.right);
        ASSERT_LE(r.bottom, area.bottom);
        if (banded && k > 0) {
          const TIntRect& before = rects[k - 1];
          if (before.top == r.top) {  // in one band: the same rows, left to right, apart
            ASSERT_EQ(before.bottom, r.bottom);
            // Strictly less: two touching runs in one band would have to be a single rectangle.
            // Bands themselves may touch, so the check between them allows equality.
            ASSERT_LT(before.right, r.left);
          } else {
            ASSERT_LE(before.bottom, r.top);
          }
        }
        covered += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
        for (int32_t py = r.top; py < r.bottom; ++py) {
          for (int32_t px = r.left; px < r.right; ++px) ++hits[static_cast<size_t>(py) * area.right + px];
        }
      }
      for (int32_t py = area.top; py < area.bottom; ++py) {
        for (int32_t px = area.left; px < area.right; ++px) {
          // Exactly 1 for a covered pixel: 0 would be a gap and 2 an overlap.
          ASSERT_EQ(hits[static_cast<size_t>(py) * area.right + px], mask.Covers(px, py) ? 1 : 0)
              << px << "," << py << (banded ? " in the bands" : "");
        }
      }
      const double area2 = static_cast<double>(area.right - area.left) * (area.bottom - area.top);
      // The share is measured in pixels, so a tile cut by the client's edge counts only with the
      // part inside.
      EXPECT_DOUBLE_EQ(mask.Share(), covered / area2);
    }
  }
}

// Two runs in five equal rows give two rectangles, not ten.
TEST(TileMask, RowsWithTheSameRunsMakeOneBand) {
  TTileMask mask;
  mask.Reset({0, 0, 100, 100}, 10);
  mask.AddSegment({15, 5}, {15, 45});  // column 1 of rows 0 to 4, with its margin
  mask.AddSegment({65, 5}, {65, 45});
  const std::vector<TIntRect>& bands = mask.Bands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].left, 10);
  EXPECT_EQ(bands[0].right, 20);
  EXPECT_EQ(bands[1].left, 60);
  EXPECT_EQ(bands[1].right, 70);
  for (const TIntRect& r : bands) {
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 50);
  }
}

// The corners at 42 and 77 fall in the tiles from 40 to 80. One rectangle also shows that the
// inside is filled: an outline alone would leave two runs in the middle rows.
TEST(TileMask, RowsWithTheSameRunMergeIntoOneRectangle) {
  TTileMask mask;
  mask.Reset(client, 10);
  const TDevicePoint square[4] = {{42, 42}, {77, 42}, {77, 77}, {42, 77}};
  mask.AddPolygon(square, 4);
  ASSERT_EQ(mask.Rects().size(), 1u);
  const TIntRect r = mask.Rects()[0];
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right, 80);
  EXPECT_EQ(r.bottom, 80);
}

TEST(TileMask, UnionsClearsAndTheWholeClient) {
  TTileMask a, b;
  a.Reset(client, 16);
  b.Reset(client, 16);
  EXPECT_FALSE(a.Any());
  EXPECT_TRUE(a.Rects().empty());
  // A segment of a single point still sets its tile.
  a.AddSegment({5, 5}, {5, 5});
  b.AddSegment({190, 110}, {195, 115});
  a.Unite(b);
  EXPECT_TRUE(a.Covers(5, 5));
  EXPECT_TRUE(a.Covers(195, 115));
  EXPECT_FALSE(a.Covers(100, 60));
  EXPECT_FALSE(a.All());

  a.SetAll();
  EXPECT_TRUE(a.All());
  EXPECT_DOUBLE_EQ(a.Share(), 1.0);
  ASSERT_EQ(a.Rects().size(), 1u);
  // The rectangle ends at the client's 200 x 120, not at the tile grid's 208 x 128.
  EXPECT_EQ(a.Rects()[0].right, client.right);
  EXPECT_EQ(a.Rects()[0].bottom, client.bottom);
  a.Clear();
  EXPECT_FALSE(a.Any());

  // A mask of another window size tells nothing about this one: everything counts as changed.
  TTileMask other;
  other.Reset({0, 0, 100, 100}, 16);
  a.Unite(other);
  EXPECT_TRUE(a.All());
}

TEST(TileMask, FarAwayPointsAndEmptyClientsSetNothingAndDoNotFail) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  TTileMask mask;
  mask.Reset(client, 16);
  mask.AddSegment({small, small}, {small, 5});
  mask.AddSegment({big, big}, {big - 1, big});
  EXPECT_FALSE(mask.Any());
  // A line through the client from far outside sets tiles inside it.
  mask.AddSegment({small, 60}, {big, 60});
  EXPECT_TRUE(mask.Covers(0, 60));
  EXPECT_TRUE(mask.Covers(199, 60));
  EXPECT_FALSE(mask.Covers(100, 5));

  TTileMask empty;
  empty.Reset({0, 0, 0, 0}, 16);
  empty.AddSegment({0, 0}, {10, 10});
  // With no tiles to set, even SetAll leaves the mask empty, and the share must be 0 rather than 0
  // / 0.
  empty.SetAll();
  EXPECT_FALSE(empty.Any());
  EXPECT_TRUE(empty.Rects().empty());
  EXPECT_EQ(empty.Share(), 0.0);
  TTileMask never;  // never reset
  never.AddPolygon(nullptr, 0);
  never.AddSegment({1, 1}, {2, 2});
  EXPECT_FALSE(never.Any());
}

}  // namespace
