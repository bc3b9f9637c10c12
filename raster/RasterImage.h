#pragma once
// An image in memory that the raster surface draws in: a window's back buffer (a DIB section's bits,
// an X image's data, or memory of its own), in the pixel layout of the usual X visual.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/Surface.h"

// A pixel of the raster image: 0x00RRGGBB in a 32-bit word, the layout of the usual 24- and
// 32-bit TrueColor visual of an X server, so that an X image of that visual can be drawn in as it is.
using TRasterPixel = uint32_t;

inline constexpr TRasterPixel RasterPixel(TColour colour) {
  return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}
inline constexpr TColour ColourOf(TRasterPixel pixel) {
  return MakeColour(pixel >> 16 & 0xFFu, pixel >> 8 & 0xFFu, pixel & 0xFFu);
}

// Rows from top to bottom, each a run of width pixels; rows may lie further apart than that.
class TRasterImage {
 public:
  // Owns its pixels, all black.
  TRasterImage(int32_t width, int32_t height);
  // Draws in memory it does not own (an X image's data, say): height rows, the first at pixels,
  // each stride bytes after the last (at least 4 * width, a multiple of 4). The pixels stay as
  // they are; the bytes between rows are never touched. The memory must outlive the image.
  TRasterImage(TRasterPixel* pixels, int32_t width, int32_t height, size_t stride);
  // Row pointers would be shared or left dangling by a copy.
  TRasterImage(const TRasterImage&) = delete;
  TRasterImage& operator=(const TRasterImage&) = delete;

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  TColour Pixel(int32_t x, int32_t y) const;            // black outside the image
  void SetPixel(int32_t x, int32_t y, TColour colour);  // points outside are left out
  void Fill(TColour colour);
  // Pixels x0 to x1 - 1 of row y, clipped to the image.
  void FillSpan(int32_t y, int32_t x0, int32_t x1, TColour colour) { FillPixels(y, x0, x1, RasterPixel(colour)); }
  void FillPixels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  // The pixels of r (right and bottom exclusive) from an image of the same size, clipped to it.
  void CopyRect(const TRasterImage& from, const TIntRect& r);
  // Same size and the same pixels (whatever lies between the rows).
  bool operator==(const TRasterImage& other) const;
  TRasterPixel* Row(int32_t y) { return pixels + static_cast<size_t>(y) * stride; }
  const TRasterPixel* Row(int32_t y) const { return pixels + static_cast<size_t>(y) * stride; }
  size_t Stride() const { return stride; }  // pixels from one row to the next

 private:
  int32_t width;
  int32_t height;
  size_t stride;  // in pixels
  std::vector<TRasterPixel> owned;
  TRasterPixel* pixels;
};
