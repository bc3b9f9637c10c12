#pragma once
// The pixels a pen puts on each point of a line walk: a thin pen (width 1 or less) the point
// itself, a wide one the square of its width around it, from low to high on either axis (both
// included).
#include <algorithm>
#include <cstdint>

#include "scene/Surface.h"

struct TPenSquare {
  explicit constexpr TPenSquare(int32_t width)
      : thin(width <= 1), low(thin ? 0 : -(width / 2)), high(thin ? 0 : low + width - 1) {}
  // Whether the square on every point of a line from (x0, y0) to (x1, y1) lies whole in an image
  // of width x height; in 64 bits, so that no corner overflows.
  bool Inside(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, int32_t height) const {
    return int64_t{std::min(x0, x1)} + low >= 0 && int64_t{std::min(y0, y1)} + low >= 0 &&
           int64_t{std::max(x0, x1)} + high < width && int64_t{std::max(y0, y1)} + high < height;
  }

  bool thin;
  int32_t low, high;
};

// The erase of the last frame and the tile mask count on no square reaching further.
static_assert(-TPenSquare(widestPen).low <= penReach && TPenSquare(widestPen).high <= penReach,
              "the widest pen's square reaches beyond penReach");
