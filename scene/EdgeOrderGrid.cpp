#include "scene/EdgeOrderGrid.h"

#include <algorithm>

TEdgeGrid::TSquares TEdgeGrid::SquaresOf(const TEdgeBox& box) const {
  auto column = [&](double x) { return std::clamp(int32_t((x - left) / cell), 0, columns - 1); };
  auto row = [&](double y) { return std::clamp(int32_t((y - top) / cell), 0, rows - 1); };
  return {column(box.left), column(box.right), row(box.top), row(box.bottom)};
}

void TEdgeGrid::Fill(const std::vector<uint32_t>& edges, const std::vector<uint8_t>& front,
                     const std::vector<TEdgeBox>& boxes) {
  double right = -1e300, bottom = -1e300, extent = 0;
  left = top = 1e300;
  for (uint32_t e : edges) {
    const TEdgeBox& box = boxes[e];
    left = std::min(left, box.left);
    right = std::max(right, box.right);
    top = std::min(top, box.top);
    bottom = std::max(bottom, box.bottom);
    extent += std::max(box.right - box.left, box.bottom - box.top);
  }
  // About an edge's length a side, so that a box reaches a few squares; no more than 64 a side.
  const double scale = 1.0;
  cell = std::max({scale * extent / edges.size(), 8.0, (right - left) / 64, (bottom - top) / 64});
  columns = int32_t((right - left) / cell) + 1;
  rows = int32_t((bottom - top) / cell) + 1;

  // The back-pen edges counted per square, then placed; the front-pen edges keep their squares.
  frontEdges.clear();
  frontSquares.clear();
  const size_t squares = size_t(columns) * rows;
  backStart.assign(squares + 1, 0);
  uint32_t* const count = backStart.data();
  for (uint32_t e : edges) {
    const TSquares s = SquaresOf(boxes[e]);
    if (front[e]) {
      frontEdges.push_back(e);
      frontSquares.push_back(s);
      continue;
    }
    for (int32_t r = s.firstRow; r <= s.lastRow; ++r) {
      for (int32_t c = s.firstColumn; c <= s.lastColumn; ++c) ++count[r * columns + c];
    }
  }
  // Each square's end, then its members placed from there backwards, which leaves its start.
  for (size_t q = 1; q < squares; ++q) backStart[q] += backStart[q - 1];
  backStart[squares] = backStart[squares - 1];
  backMembers.resize(backStart.back());
  uint32_t* const end = backStart.data();
  for (auto e = edges.rbegin(); e != edges.rend(); ++e) {
    if (front[*e]) continue;
    const TSquares s = SquaresOf(boxes[*e]);
    for (int32_t r = s.firstRow; r <= s.lastRow; ++r) {
      for (int32_t c = s.firstColumn; c <= s.lastColumn; ++c) backMembers[--end[r * columns + c]] = *e;
    }
  }
}
