/*
 * Holds pixels as rows reached through one pointer and a stride, so the drawing code is the same
 * for owned and borrowed memory. Row itself checks nothing; the methods here clip or test their
 * coordinates before calling it.
 */
#include "raster/RasterImage.h"

#include <algorithm>
#include <cstring>

// this->width is the clamped member, not the parameter, which may be negative. The members are set
// in declared order, so owned has its memory before pixels points to it.
TRasterImage::TRasterImage(int32_t width, int32_t height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      stride(static_cast<size_t>(this->width)),
      owned(stride * this->height, 0),
      pixels(owned.data()) {}

// The stride comes in bytes and is kept in pixels: 2560 becomes 640.
TRasterImage::TRasterImage(TRasterPixel* pixels, int32_t width, int32_t height, size_t stride)
    : width(std::max(width, 0)), height(std::max(height, 0)), stride(stride / 4), pixels(pixels) {}

TColour TRasterImage::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return MakeColour(0, 0, 0);
  return ColourOf(Row(y)[x]);
}

void TRasterImage::SetPixel(int32_t x, int32_t y, TColour colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  Row(y)[x] = RasterPixel(colour);
}

void TRasterImage::FillPixels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  if (y < 0 || y >= height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width);
  // A span wholly outside ends up reversed here, which std::fill must not be given.
  if (x0 >= x1) return;
  std::fill(Row(y) + x0, Row(y) + x1, pixel);
}

void TRasterImage::CopyRect(const TRasterImage& from, const TIntRect& r) {
  const int32_t left = std::max(r.left, 0);
  const int32_t right = std::min({r.right, width, from.width});
  const int32_t top = std::max(r.top, 0);
  const int32_t bottom = std::min({r.bottom, height, from.height});
  // A negative width would turn into a huge size_t in memcpy; reversed rows merely skip the loop.
  if (left >= right) return;
  for (int32_t y = top; y < bottom; ++y) {
    std::memcpy(Row(y) + left, from.Row(y) + left, static_cast<size_t>(right - left) * sizeof(TRasterPixel));
  }
}

bool TRasterImage::operator==(const TRasterImage& other) const {
  if (width != other.width || height != other.height) return false;
  for (int32_t y = 0; y < height; ++y) {
    if (!std::equal(Row(y), Row(y) + width, other.Row(y))) return false;
  }
  return true;
}

void TRasterImage::Fill(TColour colour) {
  for (int32_t y = 0; y < height; ++y) FillSpan(y, 0, width, colour);
}
