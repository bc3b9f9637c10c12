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
