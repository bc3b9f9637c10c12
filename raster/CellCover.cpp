#include "raster/CellCover.h"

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

namespace {

// A point of the ideal line: along the longer axis, and across as a whole number and a remainder
// (across + rest / length, rest in [0, length)).
struct TPlace {
  int32_t along, across, rest;
};

// How the ideal line moves across in `piece` steps along: whole + rest / length, rest in
// [0, length); the longer axis makes |whole| at most a piece.
struct TMove {
  int32_t whole = 0, rest = 0;
};

TMove MoveFor(int32_t across0, int32_t across1, int32_t length, int32_t piece) {
  TMove m;
  if (length == 0) return m;
  const int64_t move = int64_t{across1 - across0} * piece;
  int64_t quotient = move / length;
  if (move % length < 0) --quotient;
  m.whole = static_cast<int32_t>(quotient);
  m.rest = static_cast<int32_t>(move - quotient * length);
  return m;
}

// Whether held(p, q) for each piece of `piece` steps from `start` to `end` (the last one shorter).
template <typename Held>
bool PiecesHeld(TPlace start, const TPlace& end, int32_t step, int32_t length, const TMove& move, int32_t piece,
                Held held) {
  TPlace p = start;
  for (;;) {
    if (std::abs(end.along - p.along) <= piece) return held(p, end);
    TPlace q{p.along + step * piece, p.across + move.whole, p.rest + move.rest};
    if (q.rest >= length) {
      q.rest -= length;
      ++q.across;
    }
    if (!held(p, q)) return false;
    p = q;
  }
}

}  // namespace

// The line in pieces 8 pixels long along its longer axis; each piece's box holds the ideal line's
// part and a pixel more either side across it (but not past the ends: the walk keeps to the box
// of its ends), grown by the pen. The boxes lie in the line's box grown by the pen and reach each
// of its sides, so they lie in the image when it does. A piece whose box reaches into a cell that
// is not held (a line that passes near a cell's corner) is asked again a step at a time.
bool TCellCover::HoldsLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TPenSquare& pen) {
  if (!pen.Inside(x0, y0, x1, y1, width, height)) return false;
  const int32_t low = pen.low, high = pen.high;
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  const int32_t from = steep ? y0 : x0, to = steep ? y1 : x1;  // along the longer axis
  const int32_t across0 = steep ? x0 : y0, across1 = steep ? x1 : y1;
  const int32_t acrossMin = std::min(across0, across1), acrossMax = std::max(across0, across1);
  const int32_t step = from <= to ? 1 : -1;
  const int32_t length = std::abs(to - from);
  constexpr int32_t piece = 8;  // short, for boxes that keep close to the line
  // The walk puts the point at each step along next to the ideal line's place there, on the
  // whole number below or above it: a pixel more either side covers a piece's steps between its
  // ends, and a single step needs none.
  auto boxHeld = [&](const TPlace& p, const TPlace& q, int32_t more) {
    const int32_t floorLow = std::min(p.across, q.across);
    const int32_t ceilHigh = std::max(p.across + (p.rest > 0), q.across + (q.rest > 0));
    const int32_t acrossLow = std::max(floorLow - more, acrossMin) + low;
    const int32_t acrossHigh = std::min(ceilHigh + more, acrossMax) + high;
    const int32_t alongLow = std::min(p.along, q.along) + low, alongHigh = std::max(p.along, q.along) + high;
    return steep ? HoldsBox(acrossLow, alongLow, acrossHigh, alongHigh)
                 : HoldsBox(alongLow, acrossLow, alongHigh, acrossHigh);
  };
  const TMove single = MoveFor(across0, across1, length, 1);
  auto stepHeld = [&](const TPlace& p, const TPlace& q) { return boxHeld(p, q, 0); };
  auto pieceHeld = [&](const TPlace& p, const TPlace& q) {
    return boxHeld(p, q, 1) || PiecesHeld(p, q, step, length, single, 1, stepHeld);
  };
  return PiecesHeld(TPlace{from, across0, 0}, TPlace{to, across1, 0}, step, length,
                    MoveFor(across0, across1, length, piece), piece, pieceHeld);
}
