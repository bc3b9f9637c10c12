/*
 * Remembers, row by row, which columns have been painted since the fills were added, so that black
 * made later goes only into the gaps. Cover needs an earlier Add that left something after
 * clipping, since the row memory is made there.
 */
#include "raster/PendingBlack.h"

#include <algorithm>

void TPendingBlack::Reset(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
  rects.clear();
  count.clear();
  covered.reset();
}

void TPendingBlack::Add(const TIntRect& r) {
  const TIntRect clipped{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                         std::min(r.bottom, height)};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
  if (count.empty()) {
    count.assign(static_cast<size_t>(height), 0);
    covered.reset(new TPiece[static_cast<size_t>(height) * pieces]);
  }
  rects.push_back(clipped);
}

bool TPendingBlack::Cover(int32_t y, int32_t x0, int32_t x1) {
  uint8_t& n = count[y];
  if (n == made) return true;
  TPiece* piece = &covered[static_cast<size_t>(y) * pieces];
  // The pieces that touch or overlap [x0, x1) become one.
  uint8_t first = 0;
  while (first < n && piece[first].to < x0) ++first;
  uint8_t last = first;
  while (last < n && piece[last].from <= x1) ++last;
  // Touching counts as overlap: with [0, 4) and [8, 12) held, the span [4, 8) gives first = 0 and
  // last = 2, so one piece [0, 12) remains.
  if (first < last) {
    piece[first] = {std::min(piece[first].from, x0), std::max(piece[last - 1].to, x1)};
    std::copy(piece + last, piece + n, piece + first + 1);
    n = static_cast<uint8_t>(n - (last - first - 1));
    return true;
  }
  if (n == pieces) return false;
  std::copy_backward(piece + first, piece + n, piece + n + 1);
  piece[first] = {x0, x1};
  ++n;
  return true;
}

void TPendingBlack::Clear() {
  rects.clear();
  // Zero also lifts the made mark, so the rows can take fills again.
  std::fill(count.begin(), count.end(), 0);
}
