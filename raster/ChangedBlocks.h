#pragma once
// The pixels a frame wrote in a raster image, as a mask of small square blocks: finer than the
// scene's tiles, so that a wireframe frame sends the screen its lines and not the tiles they
// cross. The raster surface marks every pixel it writes; what it did not write is as the screen
// has it already.
#include <cstdint>
#include <vector>

#include "scene/Surface.h"

// How the marked blocks are joined into rectangles (TChangedBlocks::Rects).
struct TBlockJoin {
  int32_t maxGap = 4;          // blocks
  int32_t joinedPixels = 512;  // pixels
};

class TChangedBlocks {
 public:
  static constexpr int32_t blockShift = 3;  // blocks of 8 x 8 pixels
  static constexpr int32_t blockSize = 1 << blockShift;

  // For an image of width x height, every block marked (nothing is known of the screen yet).
  void Reset(int32_t width, int32_t height);
  void Clear();

  // Every pixel a pen of up to the widest width can paint along a line walk from (x0, y0) to
  // (x1, y1), clipped to the image: the blocks within a few pixels of the ideal line, found a
  // block at a time along its longer axis (marking each pixel of the walk costs the walk twice).
  // A pen wider than that (a scaled one) gives its width.
  void MarkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth = widestPen);
  // Pixels x0 to x1 - 1 of row y, inside the image, x0 < x1.
  void MarkSpan(int32_t y, int32_t x0, int32_t x1);
  // Unmarks the blocks that lie in rectangle r (pixels, right and bottom exclusive) whole.
  void Unmark(const TIntRect& r);

  bool Marked(int32_t x, int32_t y) const { return marks[Index(x >> blockShift, y >> blockShift)] != 0; }

  // Rectangles, clipped to the image, that cover every marked block: the runs of marked blocks
  // in each row of blocks, joined across gaps of up to join.maxGap blocks, and a rectangle of the
  // rows above joined with a run below that overlaps it or comes within maxGap blocks of it when
  // their union adds no more than join.joinedPixels to both. Fewer, larger rectangles cost the screen fewer
  // requests for more pixels. Valid until the next call.
  const std::vector<TIntRect>& Rects(const TBlockJoin& join);

 private:
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row) * stride + column; }

  int32_t width = 0, height = 0;
  int32_t columns = 0, rows = 0;
  int32_t stride = 0;
  std::vector<uint8_t> marks;
  std::vector<TIntRect> rects;
  std::vector<TIntRect> open;  // runs of the row of blocks above, as rectangles still growing
  std::vector<TIntRect> next;
};
