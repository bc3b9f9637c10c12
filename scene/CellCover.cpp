#include "scene/CellCover.h"

#include <algorithm>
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
bool TCellCover::HoldsBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (left < 0 || top < 0 || right >= width || bottom >= height) return false;
  for (int32_t row = top >> shift; row <= bottom >> shift; ++row) {
    const uint8_t* line = grid + static_cast<size_t>(row) * columns;
    for (int32_t column = left >> shift; column <= right >> shift; ++column) {
      if (line[column] == whole) continue;
      if (line[column] == none) return false;
      const int32_t x0 = std::max(left, column << shift), x1 = std::min(right, ((column + 1) << shift) - 1);
      const int32_t y0 = std::max(top, row << shift), y1 = std::min(bottom, ((row + 1) << shift) - 1);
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
// of its ends), grown by the pen. The boxes lie in the line's box grown by the pen and reach each
// of its sides, so they lie in the image when it does; the ideal line's place across is kept as a
// whole number and a remainder, which grow by the same amounts from piece to piece.
bool TCellCover::HoldsLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t low, int32_t high) {
  if (int64_t{std::min(x0, x1)} + low < 0 || int64_t{std::min(y0, y1)} + low < 0 ||
      int64_t{std::max(x0, x1)} + high >= width || int64_t{std::max(y0, y1)} + high >= height)
    return false;
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  const int32_t from = steep ? y0 : x0, to = steep ? y1 : x1;  // along the longer axis
  const int32_t across0 = steep ? x0 : y0, across1 = steep ? x1 : y1;
  const int32_t acrossMin = std::min(across0, across1), acrossMax = std::max(across0, across1);
  const int32_t step = from <= to ? 1 : -1;
  const int32_t length = std::abs(to - from);
  constexpr int32_t piece = 8;  // short, for boxes that keep close to the line
  // Across the ideal line moves by wholeStep + restStep / length a piece, with restStep in
  // [0, length); the longer axis makes |wholeStep| at most a piece.
  int32_t wholeStep = 0, restStep = 0;
  if (length > 0) {
    const int64_t move = int64_t{across1 - across0} * piece;
    int64_t quotient = move / length;
    if (move % length < 0) --quotient;
    wholeStep = static_cast<int32_t>(quotient);
    restStep = static_cast<int32_t>(move - quotient * length);
  }
  int32_t a = from, at = across0, rest = 0;  // a piece's start: along, and across at + rest / length
  for (;;) {
    const bool last = std::abs(to - a) <= piece;
    const int32_t b = last ? to : a + step * piece;
    int32_t bt = across1, brest = 0;
    if (!last) {
      bt = at + wholeStep;
      brest = rest + restStep;
      if (brest >= length) {
        brest -= length;
        ++bt;
      }
    }
    const int32_t floorLow = std::min(at, bt), ceilHigh = std::max(at + (rest > 0), bt + (brest > 0));
    const int32_t acrossLow = std::max(floorLow - 1, acrossMin) + low;
    const int32_t acrossHigh = std::min(ceilHigh + 1, acrossMax) + high;
    const int32_t alongLow = std::min(a, b) + low, alongHigh = std::max(a, b) + high;
    const bool held = steep ? HoldsBox(acrossLow, alongLow, acrossHigh, alongHigh)
                            : HoldsBox(alongLow, acrossLow, alongHigh, acrossHigh);
    if (!held) return false;
    if (last) return true;
    a = b;
    at = bt;
    rest = brest;
  }
}
