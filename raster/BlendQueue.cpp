#include "raster/BlendQueue.h"

#include <algorithm>

#include "raster/BlendRun.h"

namespace {

// Rows of about this many bytes make a band: well within the processor's second-level cache with
// the faces' walks beside them.
constexpr int64_t bandBytes = 96 * 1024;

}  // namespace

void TBlendQueue::Add(const TDevicePoint* points, int count, int32_t faceTop, int32_t faceBottom, TRasterPixel pixel,
                      uint32_t opacity) {
  if (faces.empty()) {
    top = faceTop;
    bottom = faceBottom;
  } else {
    top = std::min(top, faceTop);
    bottom = std::max(bottom, faceBottom);
  }
  faces.emplace_back();
  TFace& face = faces.back();
  face.walk.Start(points, count, faceTop, faceBottom);
  face.bottom = faceBottom;
  face.pixel = pixel;
  face.opacity = opacity;
}

void TBlendQueue::Flush(TRasterImage& image, TChangedBlocks* written) {
  const int32_t width = image.Width();
  const auto rows = static_cast<int32_t>(std::clamp<int64_t>(bandBytes / (int64_t{width} * 4 + 1), 4, 256));
  for (int32_t from = top; from < bottom; from += rows) {
    const int32_t to = std::min(bottom, from + rows);
    for (TFace& face : faces) {
      if (face.walk.Next() >= to || face.walk.Next() >= face.bottom) continue;
      const TRasterPixel pixel = face.pixel;
      const uint32_t opacity = face.opacity;
      face.walk.Rows(std::min(to, face.bottom), [&](int32_t y, int32_t x0, int32_t x1) {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width);
        if (x0 >= x1) return;
        BlendRun(image.Row(y) + x0, x1 - x0, pixel, opacity);
        if (written) written->MarkSpan(y, x0, x1);
      });
    }
  }
  faces.clear();
}
