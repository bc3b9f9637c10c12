#include "raster/EdgeWalk.h"

#include <algorithm>
#include <cstdlib>

namespace {

// ceil(n / d) for d > 0, with the remainder r = ceil * d - n in [0, d).
int64_t CeilDiv(int64_t n, int64_t d, int64_t& r) {
  int64_t q = n / d;  // rounded towards zero: the ceiling already for n <= 0
  if (q * d < n) ++q;
  r = q * d - n;
  return q;
}

}  // namespace

// From the upper end p down to q (dy > 0): at row y the crossing is
// p.x + ceil(((2 (y - p.y) + 1) dx - dy) / (2 dy)), and each row down adds 2 dx to the numerator.
void TEdgeWalk::Start(const TDevicePoint& a, const TDevicePoint& b, int32_t y) {
  const TDevicePoint& p = a.y < b.y ? a : b;
  const TDevicePoint& q = a.y < b.y ? b : a;
  top = p.y;
  bottom = q.y;
  const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
  denominator = 2 * dy;
  if (dy == 0) return;
  const int64_t n = (2 * (int64_t{y} - p.y) + 1) * dx - dy;
  x = static_cast<int32_t>(p.x + CeilDiv(n, denominator, remainder));
  stepWhole = static_cast<int32_t>(CeilDiv(2 * dx, denominator, stepRest));
}

void TPolygonWalk::Start(const TDevicePoint* points, int count, int32_t top, int32_t bottom) {
  live = 0;
  y = top;
  for (int i = 0; i < count; ++i) {
    const TDevicePoint& a = points[i];
    const TDevicePoint& b = points[i + 1 == count ? 0 : i + 1];
    if (a.y == b.y || std::max(a.y, b.y) <= top || std::min(a.y, b.y) >= bottom) continue;
    edges[live].Start(a, b, std::max(std::min(a.y, b.y), top));
    ++live;
  }
}

TPolygonRows PolygonRows(const TDevicePoint* points, int count, int32_t height) {
  int32_t top = points[0].y, bottom = points[0].y;
  bool walkable = count <= TPolygonWalk::maxCorners;
  for (int i = 0; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
    walkable = walkable && std::abs(int64_t{points[i].x}) <= TEdgeWalk::limit &&
               std::abs(int64_t{points[i].y}) <= TEdgeWalk::limit;
  }
  return {std::max(top, 0), std::min(bottom, height), walkable};
}
