// The walk of a line clipped to a window visits exactly the points of the whole walk that lie in
// it, in the same order, and costs what its part in the window does: a line from far outside is
// not stepped through point by point.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "raster/LineWalk.h"
#include "TestRandom.h"

namespace {

using TPoints = std::vector<std::pair<int32_t, int32_t>>;

TEST(LineWalk, WithinAWindowVisitsThePointsOfTheWholeWalkThatLieInIt) {
  TRandom next{11};
  const int32_t left = -1, top = -1, right = 40, bottom = 30;
  for (int i = 0; i < 4000; ++i) {
    const int32_t range = i % 2 ? 120 : 700;
    const int32_t x0 = next(2 * range) - range / 2, y0 = next(2 * range) - range / 2;
    const int32_t x1 = i % 7 ? next(2 * range) - range / 2 : x0, y1 = i % 5 ? next(2 * range) - range / 2 : y0;
    for (bool leaveLast : {false, true}) {
      TPoints whole, clipped;
      WalkLine(x0, y0, x1, y1, leaveLast, [&](int32_t x, int32_t y) {
        if (x >= left && x <= right && y >= top && y <= bottom) whole.push_back({x, y});
      });
      WalkLineWithin(x0, y0, x1, y1, leaveLast, left, top, right, bottom,
                     [&](int32_t x, int32_t y) { clipped.push_back({x, y}); });
      ASSERT_EQ(clipped, whole) << x0 << "," << y0 << " to " << x1 << "," << y1 << (leaveLast ? ", last left out" : "");
    }
  }
}

TEST(LineWalk, ALineFromFarOutsideIsWalkedOnlyWhereItCrossesTheWindow) {
  constexpr int32_t far = 1 << 30;
  constexpr int32_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  const struct {
    int32_t x0, y0, x1, y1;
    size_t points;  // in the window 0..39 x 0..29
  } cases[] = {
      {-far, 5, far, 5, 40},       {low, 5, high, 5, 40},   {5, high, 5, low, 30},
      {-far, -far, far, far, 30},  {low, low, high, high, 30},  {high, 5, low, 6, 40},
      {low, high, high, low, 0},   {-far, 100, far, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " to " + std::to_string(c.x1) + "," +
                 std::to_string(c.y1));
    size_t visited = 0;
    WalkLineWithin(c.x0, c.y0, c.x1, c.y1, false, 0, 0, 39, 29, [&](int32_t x, int32_t y) {
      ASSERT_TRUE(x >= 0 && x <= 39 && y >= 0 && y <= 29) << x << "," << y;
      ++visited;
    });
    EXPECT_EQ(visited, c.points);
  }
}

// An image of no width or height gives a window whose right or bottom lies before its left or
// top: no point is visited, and the walk ends.
TEST(LineWalk, AnEmptyWindowVisitsNothing) {
  const struct {
    int32_t left, top, right, bottom;
  } windows[] = {{0, 0, -1, 29}, {0, 0, 39, -1}, {5, 5, 3, 3}};
  for (const auto& w : windows) {
    for (bool leaveLast : {false, true}) {
      size_t visited = 0;
      WalkLineWithin(-10, 2, 50, 7, leaveLast, w.left, w.top, w.right, w.bottom, [&](int32_t, int32_t) { ++visited; });
      WalkLineWithin(2, -10, 7, 50, leaveLast, w.left, w.top, w.right, w.bottom, [&](int32_t, int32_t) { ++visited; });
      EXPECT_EQ(visited, 0u) << w.left << "," << w.top << " to " << w.right << "," << w.bottom;
    }
  }
}

}  // namespace
