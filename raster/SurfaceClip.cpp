// The raster surface's clip: a rectangle of the image that the drawing keeps to, an eye's half of
// the window when two pictures lie side by side.
#include <algorithm>
#include <limits>

#include "raster/RasterSurface.h"

namespace {

// a - b, held within 32 bits: a point far outside stays far outside.
int32_t Less(int32_t a, int32_t b) {
  const int64_t d = int64_t{a} - b;
  return static_cast<int32_t>(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TRasterSurface::SetClip(const TIntRect& r) {
  FlushBlends();
  const TIntRect c{std::clamp(r.left, 0, image.Width()), std::clamp(r.top, 0, image.Height()),
                   std::clamp(r.right, 0, image.Width()), std::clamp(r.bottom, 0, image.Height())};
  clip = {c.left, c.top, std::max(c.left, c.right), std::max(c.top, c.bottom)};
  if (clip.left == 0 && clip.top == 0 && clip.right == image.Width() && clip.bottom == image.Height()) {
    clipView.reset();
    return;
  }
  TRasterPixel* corner = clip.bottom > clip.top ? image.Row(clip.top) + clip.left : image.Row(0);
  clipView.emplace(corner, clip.right - clip.left, clip.bottom - clip.top, image.Stride() * sizeof(TRasterPixel));
}

void TRasterSurface::ResetClip() { SetClip({0, 0, image.Width(), image.Height()}); }

TDevicePoint TRasterSurface::OnCanvas(const TDevicePoint& p) const {
  if (!clipView) return p;
  return {Less(p.x, clip.left), Less(p.y, clip.top)};
}

TStrokeRecord::TStroke TRasterSurface::OnCanvas(const TStrokeRecord::TStroke& line) const {
  const TDevicePoint a = OnCanvas(TDevicePoint{line.x0, line.y0}), b = OnCanvas(TDevicePoint{line.x1, line.y1});
  return {a.x, a.y, b.x, b.y, line.width, line.smoothWidth};
}
