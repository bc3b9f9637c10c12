// The grid of squares offers each front-pen edge every back-pen edge whose box meets its own,
// once each, against a comparison of every pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "scene/EdgeOrderGrid.h"

TEST(EdgeGrid, EveryFrontAndBackPairWhoseBoxesMeetIsOfferedOnce) {
  // Boxes of a small shape over a window: front and back edges alternating, some long, some
  // short, some crossing the first front edge's box.
  uint32_t state = 12345;
  const auto next = [&](double range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 10000 / 10000.0 * range;
  };
  for (uint32_t edgeCount : {2u, 9u, 60u}) {
    SCOPED_TRACE(edgeCount);
    std::vector<TEdgeBox> boxes;
    std::vector<uint8_t> front;
    std::vector<uint32_t> edges;
    for (uint32_t e = 0; e < edgeCount; ++e) {
      const double x = next(400), y = next(300), length = e % 5 == 0 ? 250 : 40;
      boxes.push_back({x, x + next(length), y, y + next(length)});
      front.push_back(e % 2 == 0);
      edges.push_back(e);
    }
    boxes[0] = {0, 500, 0, 400};  // the first front edge meets every back edge
    TEdgeGrid grid;
    grid.Fill(edges, front, boxes);
    std::map<std::pair<uint32_t, uint32_t>, int> offered;
    std::vector<uint32_t> seen(edgeCount, 0);
    grid.ForEachPairSharingASquare(seen, [&](uint32_t f, uint32_t b) {
      EXPECT_TRUE(front[f] && !front[b]) << f << " " << b;
      ++offered[{f, b}];
    });
    for (const auto& [pair, times] : offered) EXPECT_EQ(times, 1) << pair.first << " " << pair.second;
    for (uint32_t f = 0; f < edgeCount; ++f) {
      for (uint32_t b = 0; b < edgeCount; ++b) {
        if (front[f] && !front[b] && !BoxesApart(boxes[f], boxes[b])) {
          EXPECT_EQ(offered.count({f, b}), 1u) << f << " " << b;
        }
      }
    }
  }
}
