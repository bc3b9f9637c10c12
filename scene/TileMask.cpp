/*
 * Keeps one byte for each square tile of a client area, set where drawing may have fallen, and
 * turns the set tiles back into pixel rectangles. Reset lays out the grid; until then there are no
 * tiles and added shapes leave no trace. Lines and polygons both go through AddChain, which clips
 * the outline to each row of tiles with ClipToBand and hands the x range to SetRun. Rects and
 * Bands build their answers in the same mutable list, so a call to either, or to Share, replaces
 * the list returned before.
 */
#include "scene/TileMask.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds down, not towards zero: -5 over 32 gives -1, so a shape just outside the left or top edge
// is not taken for one in tile 0.
int32_t FloorDiv(double value, int32_t divisor) {
  return static_cast<int32_t>(std::floor(value / divisor));
}

// Calls run(first, end) for each run of set tiles, columns first to end - 1, left to right.
template <typename Run>
void ForEachRun(const uint8_t* line, int32_t columns, Run run) {
  for (int32_t c = 0; c < columns;) {
    if (!line[c]) {
      ++c;
      continue;
    }
    const int32_t first = c;
    while (c < columns && line[c]) ++c;
    run(first, c);
  }
}

}  // namespace

bool ClipToBand(const TDevicePoint& a, const TDevicePoint& b, double low, double high, double& fromX,
                double& toX) {
  if (a.y == b.y) {
    if (a.y < low || a.y > high) return false;
    fromX = std::min(a.x, b.x);
    toX = std::max(a.x, b.x);
    return true;
  }
  // Not zero, since level segments returned above. For (0, 0) to (100, 50) and the band 10 to 20,
  // t runs from 0.2 to 0.4 and x from 20 to 40.
  const double dy = static_cast<double>(b.y) - a.y;
  double t0 = (low - a.y) / dy;
  double t1 = (high - a.y) / dy;
  // A segment that runs upwards meets high before low.
  if (t0 > t1) std::swap(t0, t1);
  t0 = std::max(t0, 0.0);
  t1 = std::min(t1, 1.0);
  if (t0 > t1) return false;
  const double dx = static_cast<double>(b.x) - a.x;
  const double x0 = a.x + t0 * dx;
  const double x1 = a.x + t1 * dx;
  fromX = std::min(x0, x1);
  toX = std::max(x0, x1);
  return true;
}

int32_t TileSizeFor(const TIntRect&) { return 32; }

void TTileMask::Reset(const TIntRect& area, int32_t size) {
  client = area;
  tileSize = std::max<int32_t>(size, 1);
  const int32_t width = std::max<int32_t>(client.right - client.left, 0);
  const int32_t height = std::max<int32_t>(client.bottom - client.top, 0);
  // Rounded up, so a part tile at the edge counts: 100 pixels in tiles of 32 make 4 columns, the
  // last 4 pixels wide.
  columns = (width + tileSize - 1) / tileSize;
  rows = (height + tileSize - 1) / tileSize;
  tiles.assign(static_cast<size_t>(columns) * rows, 0);
}

void TTileMask::Clear() { std::fill(tiles.begin(), tiles.end(), 0); }

void TTileMask::SetAll() { std::fill(tiles.begin(), tiles.end(), 1); }

void TTileMask::AddSegment(const TDevicePoint& a, const TDevicePoint& b) {
  const TDevicePoint points[2] = {a, b};
  AddChain(points, 2, false);
}

// Two points go in as an open line, since closing it would only clip the same segment twice; a
// count of zero or less sets nothing.
void TTileMask::AddPolygon(const TDevicePoint* points, int count) {
  if (count == 1) AddChain(points, 1, false);
  if (count >= 2) AddChain(points, count, count > 2);
}

// A painted pixel lies within `margin` (on each axis) of a point of the chain. For each row of
// tiles, the chain's points whose y can reach the row are clipped out of every segment; their x
// range, widened by the margin, gives the row's tiles. A polygon's inside lies within that range
// too, since a row through an inside point meets the outline on either side of it.
void TTileMask::AddChain(const TDevicePoint* points, int count, bool closed) {
  if (tiles.empty() || count <= 0) return;
  int32_t low = points[0].y, high = points[0].y;
  for (int i = 1; i < count; ++i) {
    low = std::min(low, points[i].y);
    high = std::max(high, points[i].y);
  }
  // Rows outside the client are clamped off; a shape wholly above or below it leaves firstRow past
  // lastRow, and the loop does not run.
  const int32_t firstRow = std::max(FloorDiv(static_cast<double>(low) - margin - client.top, tileSize), 0);
  const int32_t lastRow =
      std::min(FloorDiv(static_cast<double>(high) + margin - client.top, tileSize), rows - 1);
  const int segments = count == 1 ? 1 : (closed ? count : count - 1);
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    const double top = static_cast<double>(client.top) + static_cast<double>(row) * tileSize;
    const double bandLow = top - margin;
    // With tiles of 32, a margin of 2 and the client's top at 0, row 1 holds pixels 32 to 63 and
    // its band is 30 to 65.
    const double bandHigh = top + tileSize - 1 + margin;
    bool found = false;
    double fromX = 0.0, toX = 0.0;
    for (int i = 0; i < segments; ++i) {
      const TDevicePoint& a = points[i];
      // A single point becomes a segment of no length, and the remainder leads a closed chain's
      // last point back to its first.
      const TDevicePoint& b = points[count == 1 ? 0 : (i + 1) % count];
      double x0 = 0.0, x1 = 0.0;
      if (!ClipToBand(a, b, bandLow, bandHigh, x0, x1)) continue;
      fromX = found ? std::min(fromX, x0) : x0;
      toX = found ? std::max(toX, x1) : x1;
      found = true;
    }
    if (found) SetRun(row, fromX - margin, toX + margin);
  }
}

void TTileMask::SetRun(int32_t row, double fromX, double toX) {
  const int32_t first = std::max(FloorDiv(fromX - client.left, tileSize), 0);
  const int32_t last = std::min(FloorDiv(toX - client.left, tileSize), columns - 1);
  // The run lies wholly left or right of the client.
  if (first > last) return;
  uint8_t* line = &tiles[static_cast<size_t>(row) * columns];
  std::fill(line + first, line + last + 1, 1);
}

void TTileMask::Unite(const TTileMask& other) {
  // Tiles are matched by index alone, which means the same pixels only when both grids have the
  // same client and tile size.
  const bool same = other.tileSize == tileSize && other.client.left == client.left &&
                    other.client.top == client.top && other.client.right == client.right &&
                    other.client.bottom == client.bottom;
  if (!same) {
    SetAll();
    return;
  }
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i] |= other.tiles[i];
}

void TTileMask::ClearTile(int32_t column, int32_t row) {
  if (column < 0 || row < 0 || column >= columns || row >= rows) return;
  tiles[static_cast<size_t>(row) * columns + column] = 0;
}

bool TTileMask::Any() const {
  return std::find(tiles.begin(), tiles.end(), 1) != tiles.end();
}

// An empty mask answers true here and false to Any.
bool TTileMask::All() const {
  return std::find(tiles.begin(), tiles.end(), 0) == tiles.end();
}

bool TTileMask::Covers(int32_t x, int32_t y) const {
  if (x < client.left || y < client.top || x >= client.right || y >= client.bottom) return false;
  // The bounds test above keeps both differences from being negative, so plain integer division
  // finds the right tile.
  const int32_t column = (x - client.left) / tileSize;
  const int32_t row = (y - client.top) / tileSize;
  return tiles[static_cast<size_t>(row) * columns + column] != 0;
}

double TTileMask::Share() const {
  const double area = static_cast<double>(client.right - client.left) * (client.bottom - client.top);
  if (area <= 0) return 0.0;
  double covered = 0.0;
  for (const TIntRect& r : Rects()) covered += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
  return covered / area;
}

// Sweeps down the rows with open holding the runs of the row above, each with the row its
// rectangle began in. A run with the same columns inherits that row; one that isn't repeated is
// emitted.
const std::vector<TIntRect>& TTileMask::Rects() const {
  rects.clear();
  open.clear();
  auto emit = [&](const TRun& o, int32_t endRow) {
    TIntRect r;
    r.left = client.left + o.first * tileSize;
    r.right = std::min(client.left + o.end * tileSize, client.right);
    r.top = client.top + o.topRow * tileSize;
    r.bottom = std::min(client.top + endRow * tileSize, client.bottom);
    rects.push_back(r);
  };
  // One pass beyond the last row, with no runs of its own, closes the rectangles that reach the
  // bottom.
  for (int32_t row = 0; row <= rows; ++row) {
    next.clear();
    if (row < rows) {
      ForEachRun(&tiles[static_cast<size_t>(row) * columns], columns, [&](int32_t first, int32_t end) {
        TRun run{first, end, row};
        // A run that the row above also has continues that row's rectangle.
        for (TRun& o : open) {
          if (o.first == first && o.end == end && o.topRow >= 0) {
            run.topRow = o.topRow;
            // Marks the run as carried on, so the loop below does not emit it as ended.
            o.topRow = -1;
            break;
          }
        }
        next.push_back(run);
      });
    }
    for (const TRun& o : open) {
      if (o.topRow >= 0) emit(o, row);
    }
    open.swap(next);
  }
  // Rectangles come out in the order they end, so a tall one follows short ones that began below
  // its top.
  std::sort(rects.begin(), rects.end(), [](const TIntRect& a, const TIntRect& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  return rects;
}

const std::vector<TIntRect>& TTileMask::Bands() const {
  rects.clear();
  size_t band = 0;  // the first rectangle of the band open above
  for (int32_t row = 0; row < rows; ++row) {
    const size_t start = rects.size();
    const int32_t top = client.top + row * tileSize, bottom = std::min(top + tileSize, client.bottom);
    ForEachRun(&tiles[static_cast<size_t>(row) * columns], columns, [&](int32_t first, int32_t end) {
      rects.push_back({client.left + first * tileSize, top, std::min(client.left + end * tileSize, client.right), bottom});
    });
    // The same runs as the band above (ending where this row begins) lengthen it.
    const size_t count = rects.size() - start;
    // The band above must have as many runs as this row. After a blank row band equals start, so
    // the next runs begin a new band instead of joining across the gap.
    bool same = count > 0 && start - band == count && rects[band].bottom == top;
    for (size_t k = 0; same && k < count; ++k) {
      same = rects[band + k].left == rects[start + k].left && rects[band + k].right == rects[start + k].right;
    }
    if (same) {
      for (size_t k = 0; k < count; ++k) rects[band + k].bottom = bottom;
      // Drops this row's own rectangles, so the lengthened band is again the end of the list, as
      // the count test for the next row needs.
      rects.resize(start);
    } else {
      band = start;
    }
  }
  return rects;
}
