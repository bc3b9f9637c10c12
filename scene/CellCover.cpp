#include "scene/CellCover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void TCellCover::Reset(int32_t width, int32_t height, const std::vector<TIntRect>& list) {
  rects = &list;
  last = 0;
  this->width = width;
  this->height = height;
  columns = static_cast<size_t>((width + (1 << shift) - 1) >> shift);
  const int32_t rows = (height + (1 << shift) - 1) >> shift;
  cells.assign(columns * static_cast<size_t>(rows), none);
  grid = cells.data();
  const int32_t size = 1 << shift;
  for (const TIntRect& r : list) {
    if (r.left >= r.right || r.top >= r.bottom) continue;
    for (int32_t row = r.top >> shift; row <= (r.bottom - 1) >> shift; ++row) {
      const int32_t top = row * size, bottom = std::min(top + size, height);
      const bool rowsWhole = r.top <= top && r.bottom >= bottom;
      uint8_t* line = &cells[static_cast<size_t>(row) * columns];
      for (int32_t column = r.left >> shift; column <= (r.right - 1) >> shift; ++column) {
        const int32_t left = column * size, right = std::min(left + size, width);
        if (rowsWhole && r.left <= left && r.right >= right) {
          line[column] = whole;
        } else if (line[column] == none) {
          line[column] = part;
        }
      }
    }
  }
}

bool TCellCover::Search(int32_t x, int32_t y) {
  auto holds = [&](const TIntRect& r) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; };
  const std::vector<TIntRect>& list = *rects;
  if (last < list.size() && holds(list[last])) return true;
  for (size_t i = 0; i < list.size(); ++i) {
    if (holds(list[i])) {
      last = i;
      return true;
    }
  }
  return false;
}

// A cell that a rectangle covers in part holds the box's part in it when one rectangle does.
bool TCellCover::HoldsBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (left < 0 || top < 0 || right >= width || bottom >= height) return false;
  for (int64_t row = top >> shift; row <= bottom >> shift; ++row) {
    const uint8_t* line = grid + static_cast<size_t>(row) * columns;
    for (int64_t column = left >> shift; column <= right >> shift; ++column) {
      if (line[column] == whole) continue;
      if (line[column] == none) return false;
      const int64_t x0 = std::max(left, column << shift), x1 = std::min(right, ((column + 1) << shift) - 1);
      const int64_t y0 = std::max(top, row << shift), y1 = std::min(bottom, ((row + 1) << shift) - 1);
      const bool inOne = std::any_of(rects->begin(), rects->end(), [&](const TIntRect& r) {
        return r.left <= x0 && r.top <= y0 && r.right > x1 && r.bottom > y1;
      });
      if (!inOne) return false;
    }
  }
  return true;
}

// The line in pieces 8 pixels long along its longer axis; each piece's box holds the ideal line's
// part and a pixel more either side across it (but not past the ends: the walk keeps to the box
// of its ends), grown by the pen.
bool TCellCover::HoldsLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t low, int32_t high) {
  const bool steep = std::abs(int64_t{y1} - y0) > std::abs(int64_t{x1} - x0);
  const int64_t from = steep ? y0 : x0, to = steep ? y1 : x1;  // along the longer axis
  const int64_t across0 = steep ? x0 : y0, across1 = steep ? x1 : y1;
  const int64_t step = from <= to ? 1 : -1;
  const double slope = from == to ? 0.0 : static_cast<double>(across1 - across0) / static_cast<double>(to - from);
  const int64_t piece = 8;  // short, for boxes that keep close to the line
  for (int64_t a = from;; a += step * piece) {
    const int64_t b = step > 0 ? std::min(a + piece, to) : std::max(a - piece, to);
    const double ca = across0 + slope * static_cast<double>(a - from);
    const double cb = across0 + slope * static_cast<double>(b - from);
    const int64_t acrossLow =
        std::max(static_cast<int64_t>(std::floor(std::min(ca, cb))) - 1, std::min(across0, across1)) + low;
    const int64_t acrossHigh =
        std::min(static_cast<int64_t>(std::ceil(std::max(ca, cb))) + 1, std::max(across0, across1)) + high;
    const int64_t alongLow = std::min(a, b) + low, alongHigh = std::max(a, b) + high;
    const bool held = steep ? HoldsBox(acrossLow, alongLow, acrossHigh, alongHigh)
                            : HoldsBox(alongLow, acrossLow, alongHigh, acrossHigh);
    if (!held) return false;
    if (b == to) return true;
  }
}
