/*
 * Spans of a fill gather in one open band, a single row of tiles at a time, and closing the band
 * turns it into verdicts on those tiles. Drawing apart from fills only clears verdicts. EndFrame
 * compares the verdicts with the copy kept from the frame before, then makes them the new copy.
 * Reset must come first, since it sizes the grid the other calls index.
 */
#include "raster/UniformTiles.h"

#include <algorithm>
#include <cmath>

void TUniformTiles::Reset(const TIntRect& area, int32_t size) {
  client = area;
  tileSize = std::max<int32_t>(size, 1);
  // Rounded up, so a cut tile at the edge counts: 100 pixels in tiles of 16 give 115 / 16 = 7
  // columns, the last 4 pixels wide.
  columns = (std::max<int32_t>(client.right, 0) + tileSize - 1) / tileSize;
  rows = (std::max<int32_t>(client.bottom, 0) + tileSize - 1) / tileSize;
  tiles.assign(static_cast<size_t>(columns) * rows, TTile{});
  last = tiles;
  band = TBand{};
  forgotten = false;
  anyKnown = false;
}

void TUniformTiles::BeginFill() { CloseBand(); }

void TUniformTiles::Span(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  if (forgotten) return;
  const int32_t row = y / tileSize;
  if (row != band.row) {
    CloseBand();
    band.row = row;
    band.lastY = y;
    band.rows = 1;
    band.single = true;
    band.fullFrom = band.touchFrom = x0;
    band.fullTo = band.touchTo = x1;
    band.pixel = pixel;
    return;
  }
  // With single kept, the rows strictly descend, so their count alone tells whether the tile's
  // height was covered.
  if (y <= band.lastY) band.single = false;
  band.lastY = y;
  ++band.rows;
  band.fullFrom = std::max(band.fullFrom, x0);
  band.fullTo = std::min(band.fullTo, x1);
  band.touchFrom = std::min(band.touchFrom, x0);
  band.touchTo = std::max(band.touchTo, x1);
}

// Every tile the band's spans reached is unknown, unless every row of the tile was covered
// whole by one span of the fill: then it holds the fill's colour.
void TUniformTiles::CloseBand() {
  if (band.row < 0) return;
  const int32_t top = band.row * tileSize;
  const int32_t height = std::min(tileSize, client.bottom - top);
  const bool whole = band.single && band.rows == height;
  const int32_t size = tileSize, last = (band.touchTo - 1) / size;
  TTile* line = &tiles[static_cast<size_t>(band.row) * columns];
  for (int32_t c = band.touchFrom / size; c <= last; ++c) {
    const int32_t left = c * size, right = std::min(left + size, client.right);
    // The full range is what all the spans share. With tiles of 16 and spans from 3 to 40 on every
    // row, only the tile from 16 to 32 becomes known.
    line[c].known = whole && band.fullFrom <= left && band.fullTo >= right;
    line[c].colour = band.pixel;
    anyKnown = anyKnown || line[c].known;
  }
  band.row = -1;
}

void TUniformTiles::Touch(int32_t y, int32_t x0, int32_t x1) {
  // Closed first, or the open band could later mark as known a tile this drawing has just spoiled.
  CloseBand();
  TouchUnder(y, x0, x1);
}

void TUniformTiles::TouchUnder(int32_t y, int32_t x0, int32_t x1) {
  if (forgotten) return;
  const int32_t size = tileSize, last = (x1 - 1) / size;
  TTile* line = &tiles[static_cast<size_t>(y / size) * columns];
  for (int32_t c = x0 / size; c <= last; ++c) line[c].known = false;
}

// Each row of tiles the segment crosses, widened by the margin, has the tiles of the x range the
// segment's part in it reaches made unknown.
void TUniformTiles::TouchSegment(const TDevicePoint& a, const TDevicePoint& b, int32_t margin) {
  CloseBand();
  // Tested after closing the band, which may have made a tile known.
  if (forgotten || !anyKnown) return;
  const double reach = margin, size = tileSize;
  auto index = [size](double at, int32_t count) {
    // Clamped while still a double, as a far-off value would not fit the integer.
    return static_cast<int32_t>(std::clamp(std::floor(at / size), 0.0, count - 1.0));
  };
  const double low = std::min(a.y, b.y) - reach, high = std::max(a.y, b.y) + reach;
  if (high < 0.0 || low >= client.bottom) return;
  for (int32_t row = index(low, rows), lastRow = index(high, rows); row <= lastRow; ++row) {
    double fromX = 0.0, toX = 0.0;
    if (!ClipToBand(a, b, row * size - reach, (row + 1) * size - 1.0 + reach, fromX, toX)) continue;
    if (toX + reach < 0.0 || fromX - reach >= client.right) continue;
    TTile* line = &tiles[static_cast<size_t>(row) * columns];
    for (int32_t c = index(fromX - reach, columns), last = index(toX + reach, columns); c <= last; ++c) {
      line[c].known = false;
    }
  }
}

void TUniformTiles::Forget() {
  // The open band is dropped unwritten.
  band.row = -1;
  forgotten = true;
}

bool TUniformTiles::EndFrame(TTileMask& changed) {
  bool leftOut = false;
  CloseBand();
  if (forgotten) {
    std::fill(tiles.begin(), tiles.end(), TTile{});
    forgotten = false;
  }
  const TIntRect& grid = changed.Client();
  // Tile indices mean the same pixels only on equal grids.
  const bool same = changed.TileSize() == tileSize && grid.left == client.left && grid.top == client.top &&
                    grid.right == client.right && grid.bottom == client.bottom;
  if (same) {
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        const size_t i = static_cast<size_t>(r) * columns + c;
        if (tiles[i].known && last[i].known && tiles[i].colour == last[i].colour) {
          changed.ClearTile(c, r);
          leftOut = true;
        }
      }
    }
  }
  // Copied after the comparison; tiles keeps its verdicts, so an undrawn tile stays known.
  last = tiles;
  anyKnown = std::any_of(tiles.begin(), tiles.end(), [](const TTile& t) { return t.known; });
  return leftOut;
}
