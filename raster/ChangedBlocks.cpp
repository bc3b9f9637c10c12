#include "raster/ChangedBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstring>

void TChangedBlocks::Reset(int32_t newWidth, int32_t newHeight) {
  width = std::max(newWidth, 0);
  height = std::max(newHeight, 0);
  columns = (width + blockSize - 1) >> blockShift;
  rows = (height + blockSize - 1) >> blockShift;
  stride = columns;
  marks.assign(static_cast<size_t>(stride) * rows, 1);
}

void TChangedBlocks::Clear() { std::fill(marks.begin(), marks.end(), 0); }


void TChangedBlocks::MarkSpan(int32_t y, int32_t x0, int32_t x1) {
  uint8_t* row = &marks[Index(0, y >> blockShift)];
  const int32_t first = x0 >> blockShift, last = (x1 - 1) >> blockShift;
  if (first == last) {
    row[first] = 1;
  } else {
    std::memset(row + first, 1, static_cast<size_t>(last - first + 1));
  }
}

void TChangedBlocks::MarkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth) {
  if (marks.empty()) return;
  const bool steep = std::abs(int64_t{y1} - y0) > std::abs(int64_t{x1} - x0);
  // u along the longer axis, v across it, u0 <= u1.
  int64_t u0 = steep ? y0 : x0, v0 = steep ? x0 : y0, u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  if (u0 > u1) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  const int64_t uExtent = steep ? height : width, vExtent = steep ? width : height;
  // The pen's square reaches back to reach and on to ahead (raster/PenSquare.h), at least as far
  // as the widest of the classic pens.
  const int64_t back = std::max<int64_t>(penWidth / 2, 1), ahead = std::max<int64_t>(penWidth - 1 - penWidth / 2, 0);
  const int64_t reach = std::max(back, ahead);
  const int64_t first = std::max<int64_t>(u0 - back, 0), last = std::min<int64_t>(u1 + ahead, uExtent - 1);
  if (first > last) return;
  // A walk point lies within half a pixel of the ideal line across it, and a pen's square reaches
  // one pixel back on either axis; across holds that, and v rounded towards zero, with room.
  const int64_t across = 3 + reach;
  const double slope = u1 > u0 ? static_cast<double>(v1 - v0) / static_cast<double>(u1 - u0) : 0.0;
  uint8_t* const base = marks.data();
  const size_t uStep = steep ? static_cast<size_t>(stride) : 1, vStep = steep ? 1 : static_cast<size_t>(stride);
  for (int64_t block = first >> blockShift; block <= last >> blockShift; ++block) {
    // The pixels of this block along u come from walk points up to a pixel further on.
    // A wider pen's square reaches its pixels from walk points up to reach along u away.
    const int64_t from = std::clamp((block << blockShift) - (reach - 1), u0, u1);
    const int64_t to = std::clamp(((block + 1) << blockShift) + (reach - 1), u0, u1);
    const double va = static_cast<double>(v0) + static_cast<double>(from - u0) * slope;
    const double vb = static_cast<double>(v0) + static_cast<double>(std::max(from, to) - u0) * slope;
    const int64_t low = std::max<int64_t>(static_cast<int64_t>(std::min(va, vb)) - across, 0);
    const int64_t high = std::min<int64_t>(static_cast<int64_t>(std::max(va, vb)) + across, vExtent - 1);
    uint8_t* const line = base + static_cast<size_t>(block) * uStep;
    for (int64_t v = low >> blockShift; v <= high >> blockShift; ++v) line[static_cast<size_t>(v) * vStep] = 1;
  }
}

void TChangedBlocks::Unmark(const TIntRect& r) {
  const int32_t firstColumn = (std::max(r.left, 0) + blockSize - 1) >> blockShift;
  const int32_t firstRow = (std::max(r.top, 0) + blockSize - 1) >> blockShift;
  // A block cut by the image's right or bottom edge lies whole in r when r reaches that edge.
  const int32_t endColumn = r.right >= width ? columns : std::max(r.right, 0) >> blockShift;
  const int32_t endRow = r.bottom >= height ? rows : std::max(r.bottom, 0) >> blockShift;
  for (int32_t row = firstRow; row < endRow; ++row) {
    for (int32_t column = firstColumn; column < endColumn; ++column) marks[Index(column, row)] = 0;
  }
}

static int64_t Area(const TIntRect& r) { return int64_t{r.right - r.left} * (r.bottom - r.top); }

// The next marked block of a row at or after c, or columns: eight at a time over the unmarked.
static int32_t NextMarked(const uint8_t* line, int32_t c, int32_t columns) {
  while (c + 8 <= columns) {
    uint64_t word;
    std::memcpy(&word, line + c, sizeof word);
    if (word) return c + __builtin_ctzll(word) / 8;
    c += 8;
  }
  while (c < columns && !line[c]) ++c;
  return c;
}

const std::vector<TIntRect>& TChangedBlocks::Rects(const TBlockJoin& join) {
  const int32_t maxGap = join.maxGap, joinedPixels = join.joinedPixels;
  rects.clear();
  open.clear();
  for (int32_t row = 0; row <= rows; ++row) {
    next.clear();
    const int32_t top = row << blockShift, bottom = std::min(top + blockSize, height);
    const uint8_t* line = row < rows ? &marks[Index(0, row)] : nullptr;
    for (int32_t c = line ? NextMarked(line, 0, columns) : columns; c < columns; c = NextMarked(line, c, columns)) {
      const int32_t first = c;
      // The run goes on past a gap of up to maxGap unmarked blocks that a marked one follows.
      int32_t end = c + 1;
      for (int32_t marked = NextMarked(line, end, columns); marked < columns && marked - end <= maxGap;
           marked = NextMarked(line, end, columns)) {
        end = marked + 1;
      }
      c = end;
      const int32_t left = first << blockShift, right = std::min(end << blockShift, width);
      TIntRect run{left, top, right, bottom};
      // A rectangle of the rows above that this run overlaps or nearly meets takes it on, when the
      // pixels that their union adds to both cost less than a rectangle of their own.
      for (TIntRect& above : open) {
        if (above.bottom != top || above.right + (maxGap << blockShift) < left ||
            right + (maxGap << blockShift) < above.left) {
          continue;
        }
        const TIntRect both{std::min(above.left, left), above.top, std::max(above.right, right), bottom};
        const int64_t added = Area(both) - Area(above) - Area(run);
        if (added > joinedPixels) continue;
        run = both;
        above.bottom = -1;  // taken on by this row's run
        break;
      }
      next.push_back(run);
    }
    for (const TIntRect& above : open) {
      if (above.bottom >= 0) rects.push_back(above);
    }
    open.swap(next);
  }
  return rects;
}
