/*
 * Turns a box to erase into fills clipped to the image, limited to the drawn tiles when the mask
 * marks some but not all of them; otherwise the clipped box is one fill.
 */
#include "raster/EraseRects.h"

#include <algorithm>

namespace {

// Rectangles that don't meet give left >= right or top >= bottom, which Empty detects.
TIntRect Clip(const TIntRect& r, const TIntRect& to) {
  return {std::max(r.left, to.left), std::max(r.top, to.top), std::min(r.right, to.right),
          std::min(r.bottom, to.bottom)};
}

bool Empty(const TIntRect& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

void EraseRects(const TTileMask& drawn, const TIntRect& box, int32_t width, int32_t height,
                std::vector<TIntRect>& fills) {
  fills.clear();
  const TIntRect area = Clip(box, {0, 0, width, height});
  if (Empty(area)) return;
  if (!drawn.Any() || drawn.All()) {
    fills.push_back(area);
    return;
  }
  // Clipped to the box, the tiles of rows one above the other often line up again: one fill each.
  for (const TIntRect& tiles : drawn.Rects()) {
    const TIntRect r = Clip(tiles, area);
    if (Empty(r)) continue;
    // With a box from x 32 to 64, tiles spanning 0 to 64 and, just below, 32 to 96 both clip to 32
    // to 64 and merge.
    auto above = std::find_if(fills.begin(), fills.end(), [&](const TIntRect& f) {
      return f.left == r.left && f.right == r.right && f.bottom == r.top;
    });
    if (above != fills.end()) {
      above->bottom = r.bottom;
    } else {
      fills.push_back(r);
    }
  }
}
