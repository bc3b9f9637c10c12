// The integer walk down an edge finds, row by row, the crossing that the floating-point formula of
// the scan conversion gives, at either end of the edge and from any row it starts on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "raster/EdgeWalk.h"

namespace {

int32_t FloatingCrossing(const TDevicePoint& a, const TDevicePoint& b, int32_t y) {
  const double centre = y + 0.5;
  return static_cast<int32_t>(std::ceil(a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y) - 0.5));
}

// Walks the edge from row `from` for up to `rows` rows; false at the first row that differs.
bool WalkMatches(const TDevicePoint& a, const TDevicePoint& b, int32_t from, int32_t rows) {
  TEdgeWalk walk;
  walk.Start(a, b, from);
  const int32_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  if (walk.top != top || walk.bottom != bottom) {
    ADD_FAILURE() << "rows " << walk.top << " to " << walk.bottom;
    return false;
  }
  for (int32_t y = from; y < bottom && y < from + rows; ++y, walk.Step()) {
    if (walk.x != FloatingCrossing(a, b, y)) {
      ADD_FAILURE() << a.x << "," << a.y << " to " << b.x << "," << b.y << " from row " << from << ": row " << y
                    << " gives " << walk.x << ", not " << FloatingCrossing(a, b, y);
      return false;
    }
  }
  return true;
}

TEST(EdgeWalk, EveryEdgeBetweenSmallCornersCrossesItsRowsWhereTheFormulaSays) {
  constexpr int32_t range = 9;
  for (int32_t ax = -range; ax <= range; ++ax) {
    for (int32_t ay = -range; ay <= range; ++ay) {
      for (int32_t bx = -range; bx <= range; ++bx) {
        for (int32_t by = -range; by <= range; ++by) {
          if (ay == by) continue;
          const TDevicePoint a{ax, ay}, b{bx, by};
          const int32_t top = std::min(ay, by), middle = (ay + by) / 2;
          ASSERT_TRUE(WalkMatches(a, b, top, 2 * range + 1));
          ASSERT_TRUE(WalkMatches(a, b, std::max(middle, top), 2 * range + 1));
        }
      }
    }
  }
}

TEST(EdgeWalk, EdgesOfCornersUpToTheLimitMatchTheFormulaFromAnyRow) {
  unsigned state = 12345;
  auto next = [&](int32_t range) {  // in [-range, range]
    state = state * 1103515245u + 12345u;
    const uint32_t high = state >> 8;
    state = state * 1103515245u + 12345u;
    const uint64_t value = (uint64_t{high} << 24 | state >> 8) % (2 * uint64_t(range) + 1);
    return static_cast<int32_t>(static_cast<int64_t>(value) - range);
  };
  for (int i = 0; i < 100000; ++i) {
    // Long edges, short ones, and near-level ones, the steep and the shallow.
    const int32_t spread = i % 3 == 0 ? TEdgeWalk::limit : (i % 3 == 1 ? 2000 : 3);
    const TDevicePoint a{next(TEdgeWalk::limit - 3), next(TEdgeWalk::limit - spread)};
    const TDevicePoint b{i % 2 ? next(TEdgeWalk::limit) : a.x + next(3), a.y + next(spread)};
    if (a.y == b.y) continue;
    const int32_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const int32_t from = top + static_cast<int32_t>((bottom - top) * ((i % 7) / 7.0));
    ASSERT_TRUE(WalkMatches(a, b, from, 40)) << "edge " << i;
  }
}

}  // namespace
