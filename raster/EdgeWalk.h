#pragma once
// An edge of a polygon walked down the rows of pixels whose centres it crosses, for scan
// conversion in exact integer arithmetic. The crossing with the centre line of row y is the first
// pixel whose centre lies on or right of the edge there:
//   ceil(a.x + (y + 0.5 - a.y) * (b.x - a.x) / (b.y - a.y) - 0.5),
// the same from either end. An edge crosses rows min(a.y, b.y) to max(a.y, b.y) - 1; a level one
// crosses none.
#include <cstdint>

#include "scene/Surface.h"

class TEdgeWalk {
 public:
  // Corners at most this far from 0 on either axis keep every product in 64 bits.
  static constexpr int32_t limit = 1 << 20;

  // Sets the walk on the edge from a to b at row y, the first to be asked (top <= y < bottom).
  void Start(const TDevicePoint& a, const TDevicePoint& b, int32_t y);
  int32_t top = 0, bottom = 0;  // rows crossed, bottom exclusive
  int32_t x = 0;                // the crossing at the current row
  // To the next row down.
  void Step() {
    x += stepWhole;
    remainder += stepRest;
    if (remainder >= denominator) {
      remainder -= denominator;
      --x;
    }
  }

 private:
  // x = from + ceil(n / denominator), with n the numerator of the current row, kept as
  // x * denominator - remainder = from * denominator + n, remainder in [0, denominator).
  int64_t remainder = 0, denominator = 1;
  int32_t stepWhole = 0;  // ceil(step / denominator), with stepRest = that * denominator - step
  int64_t stepRest = 0;
};

// The rows of an image height rows high that a polygon of count corners (at least 1) reaches, top
// to bottom - 1 (empty when top >= bottom), and whether TPolygonWalk can walk it: a few corners,
// each within TEdgeWalk::limit of 0.
struct TPolygonRows {
  int32_t top, bottom;
  bool walkable;
};
TPolygonRows PolygonRows(const TDevicePoint* points, int count, int32_t height);

// A polygon of a few corners walked down its rows, a band of rows at a time if need be: each row
// gives the spans between its crossings in pairs (the even-odd rule), left to right. A convex
// polygon meets each row twice, so its crossings need no sorting.
class TPolygonWalk {
 public:
  static constexpr int maxCorners = 8;

  // The rows top to bottom - 1 of the polygon of count (2 to maxCorners) corners, each corner
  // within TEdgeWalk::limit of 0; the next row is top.
  void Start(const TDevicePoint* points, int count, int32_t top, int32_t bottom);
  int32_t Next() const { return y; }
  // Calls span(y, x0, x1), x0 <= x1, for each span of the rows from the next to until - 1.
  template <typename Span>
  void Rows(int32_t until, Span span);

 private:
  TEdgeWalk edges[maxCorners];
  int live = 0;
  int32_t y = 0;
};

template <typename Span>
void TPolygonWalk::Rows(int32_t until, Span span) {
  int32_t crossings[maxCorners];
  for (; y < until; ++y) {
    int found = 0;
    for (int e = 0; e < live; ++e) {
      TEdgeWalk& edge = edges[e];
      if (y < edge.top || y >= edge.bottom) continue;
      crossings[found++] = edge.x;
      edge.Step();
    }
    if (found == 2) {
      span(y, crossings[0] < crossings[1] ? crossings[0] : crossings[1],
           crossings[0] < crossings[1] ? crossings[1] : crossings[0]);
      continue;
    }
    for (int k = 1; k < found; ++k) {  // a handful: sorted by insertion
      const int32_t value = crossings[k];
      int j = k;
      for (; j > 0 && crossings[j - 1] > value; --j) crossings[j] = crossings[j - 1];
      crossings[j] = value;
    }
    for (int k = 0; k + 1 < found; k += 2) span(y, crossings[k], crossings[k + 1]);
  }
}
