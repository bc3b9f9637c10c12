#pragma once
// Whether pixels lie in a union of rectangles, asked many times over: a grid of cells of 32x32
// pixels tells for most pixels at once (a cell wholly in one rectangle, or in none); only the
// pixels of cells that a rectangle covers in part are looked for among the rectangles.
#include <cstdint>
#include <vector>

#include "raster/PenSquare.h"
#include "scene/Surface.h"

class TCellCover {
 public:
  // The rectangles (clipped to the image of width x height, not owned) must outlive the asking.
  void Reset(int32_t width, int32_t height, const std::vector<TIntRect>& rects);
  bool Holds(int32_t x, int32_t y) {  // (x, y) inside the image
    const uint8_t cell = grid[static_cast<size_t>(y >> shift) * columns + static_cast<size_t>(x >> shift)];
    return cell == whole || (cell == part && Search(x, y));
  }
  // Whether every pixel a line walk from (x0, y0) to (x1, y1) can put pen's square on lies in
  // the rectangles; false says nothing.
  bool HoldsLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TPenSquare& pen);
  // Whether the pixels x0 to x1 and y0 to y1 (included, inside the image) lie in one cell that
  // lies in the rectangles whole; false says nothing.
  bool HoldsSquare(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    const int32_t column = x0 >> shift, row = y0 >> shift;
    return column == x1 >> shift && row == y1 >> shift &&
           grid[static_cast<size_t>(row) * columns + static_cast<size_t>(column)] == whole;
  }

 private:
  static constexpr int shift = 5;
  static constexpr uint8_t none = 0, part = 1, whole = 2;
  bool Search(int32_t x, int32_t y);
  bool HoldsBox(int32_t left, int32_t top, int32_t right, int32_t bottom);  // corners included

  int32_t width = 0, height = 0;
  size_t columns = 0;  // not an int32_t, which the pixel writes between the askings could alias
  std::vector<uint8_t> cells;
  const uint8_t* grid = nullptr;  // cells' data
  const std::vector<TIntRect>* rects = nullptr;
  size_t last = 0;  // the rectangle found last, likely the next one's
};
