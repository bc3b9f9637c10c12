#pragma once
// The points of a line from (x0, y0) to (x1, y1), as Bresenham's walk visits them: one a step
// along the longer axis, the other axis moving by at most one, towards the ideal line (a point
// halfway between two rows or columns goes to the one further along). The pixels of a pen are
// put on each point (raster/PenSquare.h).
#include <cstdint>

// The walk point by point, the last one left out when leaveLast is set. The error term is a
// TError: 64 bits for any two points, 32 (much the faster in a 32-bit program) for points less
// than 2^29 apart on either axis.
template <typename TError = int64_t, typename Visit>
void WalkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool leaveLast, Visit visit) {
  const TError dx = x0 < x1 ? TError{x1} - x0 : TError{x0} - x1;
  const TError dy = y0 < y1 ? TError{y0} - y1 : TError{y1} - y0;
  const int32_t sx = x0 < x1 ? 1 : -1;
  const int32_t sy = y0 < y1 ? 1 : -1;
  TError error = dx + dy;
  int32_t x = x0, y = y0;
  for (;;) {
    const bool last = x == x1 && y == y1;
    if (last && leaveLast) break;
    visit(x, y);
    if (last) break;
    const TError twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// The same points, but only those with left <= x <= right and top <= y <= bottom, found without
// stepping through the rest: a line from far outside costs what its part in the window does.
// Step k along the longer axis (0 to length) puts the other axis at
// floor((2 * shorter * k + length) / (2 * length)) from its start, which is where the walk above
// puts it.
template <typename Visit>
void WalkLineWithin(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool leaveLast, int32_t left, int32_t top,
                    int32_t right, int32_t bottom, Visit visit) {
  const uint64_t dx = x0 < x1 ? uint64_t(int64_t{x1} - x0) : uint64_t(int64_t{x0} - x1);
  const uint64_t dy = y0 < y1 ? uint64_t(int64_t{y1} - y0) : uint64_t(int64_t{y0} - y1);
  const bool steep = dy > dx;
  const uint64_t length = steep ? dy : dx, shorter = steep ? dx : dy;
  if (leaveLast && length == 0) return;
  const uint64_t last = leaveLast ? length - 1 : length;
  const int64_t along0 = steep ? y0 : x0, across0 = steep ? x0 : y0;
  const int64_t alongStep = (steep ? y0 < y1 : x0 < x1) ? 1 : -1;
  const int64_t acrossStep = (steep ? x0 < x1 : y0 < y1) ? 1 : -1;
  const int64_t alongLow = steep ? top : left, alongHigh = steep ? bottom : right;
  const int64_t acrossLow = steep ? left : top, acrossHigh = steep ? right : bottom;
  // The steps whose point lies in the window along the longer axis.
  const int64_t fromStep = alongStep > 0 ? alongLow - along0 : along0 - alongHigh;
  const int64_t toStep = alongStep > 0 ? alongHigh - along0 : along0 - alongLow;
  if (toStep < 0 || fromStep > int64_t(last)) return;
  const uint64_t first = fromStep > 0 ? uint64_t(fromStep) : 0;
  const uint64_t end = uint64_t(toStep) < last ? uint64_t(toStep) : last;
  if (first > end) return;  // a window empty along the longer axis (an image of no width)
  // shorter * k = whole * length + rest, rest in [0, length); both factors below 2^32.
  uint64_t whole = length ? shorter * first / length : 0;
  uint64_t rest = length ? shorter * first % length : 0;
  for (uint64_t k = first;; ++k) {
    const int64_t across = across0 + acrossStep * int64_t(whole + (length && 2 * rest >= length ? 1 : 0));
    if (across >= acrossLow && across <= acrossHigh) {
      const int64_t along = along0 + alongStep * int64_t(k);
      if (steep) {
        visit(static_cast<int32_t>(across), static_cast<int32_t>(along));
      } else {
        visit(static_cast<int32_t>(along), static_cast<int32_t>(across));
      }
    }
    if (k == end) break;
    rest += shorter;
    if (rest >= length) {
      rest -= length;
      ++whole;
    }
  }
}
