#pragma once
// Squares of the window that the ordinary edges' images are sorted into, each edge into every
// square its bounding box reaches, the front-pen and the back-pen edges apart: two images that
// cross share the square of their crossing, so only edges that share a square need comparing.
// Its memory is kept from tick to tick.
#include <cstddef>
#include <cstdint>
#include <vector>


// An image's bounding box in window pixels.
struct TEdgeBox {
  double left, right, top, bottom;
};

inline bool BoxesApart(const TEdgeBox& a, const TEdgeBox& b) {
  return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

class TEdgeGrid {
 public:
  // Sorts edges (indices into boxes) into squares of 32 pixels a side (coarser for images far
  // larger than a window) over their boxes, each edge into every square its box reaches;
  // front[e] tells edge e's pen.
  void Fill(const std::vector<uint32_t>& edges, const std::vector<uint8_t>& front, const std::vector<TEdgeBox>& boxes);

  // Calls meet(f, b) once for every front-pen edge f and back-pen edge b of the last Fill whose
  // boxes reach a common square. seen is working memory, indexed by edge, all 0 on entry.
  template <typename TMeet>
  void ForEachPairSharingASquare(std::vector<uint32_t>& seen, TMeet meet) const;

 private:
  // The squares a box reaches: columns and rows from first to last, both included.
  struct TSquares {
    int32_t firstColumn, lastColumn, firstRow, lastRow;
  };
  TSquares SquaresOf(const TEdgeBox& box) const;

  double left = 0, top = 0, cell = 32;
  int32_t columns = 1, rows = 1;
  // The back-pen edges of square q: backMembers[backStart[q]] to backMembers[backStart[q + 1] - 1].
  std::vector<uint32_t> backStart, backMembers;
  // The front-pen edges and their squares.
  std::vector<uint32_t> frontEdges;
  std::vector<TSquares> frontSquares;
};

template <typename TMeet>
void TEdgeGrid::ForEachPairSharingASquare(std::vector<uint32_t>& seen, TMeet meet) const {
  // seen[b] holds the last front edge (plus one) that b was offered to. Plain pointers: this is
  // the inner loop of the edge order, where the checked index of a vector costs a good part.
  uint32_t* const offered = seen.data();
  const uint32_t *start = backStart.data(), *members = backMembers.data();
  for (size_t i = 0; i < frontEdges.size(); ++i) {
    const uint32_t f = frontEdges[i], mark = f + 1;
    const TSquares& s = frontSquares[i];
    for (int32_t r = s.firstRow; r <= s.lastRow; ++r) {
      for (int32_t q = r * columns + s.firstColumn; q <= r * columns + s.lastColumn; ++q) {
        for (uint32_t j = start[q]; j < start[q + 1]; ++j) {
          const uint32_t b = members[j];
          if (offered[b] == mark) continue;
          offered[b] = mark;
          meet(f, b);
        }
      }
    }
  }
}
