// Two pictures in one image, channel by channel: the first eye's picture drawn, its brightness
// set aside, the second drawn on black, and each shown by its brightness in its own channels.
#include <algorithm>
#include <vector>

#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"

namespace {

// The pixels set aside, row by row over the box they came from. One frame of one window uses it
// at a time; it is kept so that a frame does not allocate it again.
std::vector<TRasterPixel>& AsidePixels() {
  static std::vector<TRasterPixel> pixels;
  return pixels;
}

// The pixel's brightness in every channel: that of its brightest channel, so that a shape of
// one strong colour (the red cube) stays bright for both eyes.
inline TRasterPixel Grey(TRasterPixel pixel) {
  const uint32_t value = std::max({pixel >> 16 & 0xFFu, pixel >> 8 & 0xFFu, pixel & 0xFFu});
  return value * 0x010101u;
}

TIntRect ClipTo(const TIntRect& r, const TRasterImage& image) {
  TIntRect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.Width()),
             std::min(r.bottom, image.Height())};
  if (c.left >= c.right || c.top >= c.bottom) c = {0, 0, 0, 0};
  return c;
}

}  // namespace

void TRasterSurface::SetAsideChannels(const TIntRect& box, TColour channels) {
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  asideBox = ClipTo(box, image);
  const TRasterPixel mask = RasterPixel(channels);
  const int32_t width = asideBox.right - asideBox.left;
  std::vector<TRasterPixel>& aside = AsidePixels();
  aside.resize(static_cast<size_t>(width) * static_cast<size_t>(asideBox.bottom - asideBox.top));
  TRasterPixel* to = aside.data();
  for (int32_t y = asideBox.top; y < asideBox.bottom; ++y, to += width) {
    TRasterPixel* row = image.Row(y) + asideBox.left;
    for (int32_t x = 0; x < width; ++x) {
      to[x] = Grey(row[x]) & mask;
      row[x] = 0;
    }
    if (written) written->MarkSpan(y, asideBox.left, asideBox.right);
  }
}

void TRasterSurface::TakeBackChannels(const TIntRect& box, TColour channels) {
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  const TIntRect r = ClipTo(box, image);
  const TRasterPixel mask = RasterPixel(channels);
  const int32_t asideWidth = asideBox.right - asideBox.left;
  const std::vector<TRasterPixel>& aside = AsidePixels();
  for (int32_t y = r.top; y < r.bottom; ++y) {
    TRasterPixel* row = image.Row(y);
    const bool asideRow = y >= asideBox.top && y < asideBox.bottom;
    // Outside the box set aside the channels are black; inside it they are what was kept.
    const int32_t left = asideRow ? std::clamp(asideBox.left, r.left, r.right) : r.right;
    const int32_t right = asideRow ? std::clamp(asideBox.right, r.left, r.right) : r.right;
    for (int32_t x = r.left; x < left; ++x) row[x] = Grey(row[x]) & ~mask & 0xFFFFFFu;
    if (left < right) {
      const TRasterPixel* from = aside.data() + static_cast<size_t>(y - asideBox.top) * asideWidth;
      for (int32_t x = left; x < right; ++x) row[x] = (Grey(row[x]) & ~mask & 0xFFFFFFu) | from[x - asideBox.left];
    }
    for (int32_t x = right; x < r.right; ++x) row[x] = Grey(row[x]) & ~mask & 0xFFFFFFu;
    if (written) written->MarkSpan(y, r.left, r.right);
  }
}
