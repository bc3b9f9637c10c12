/*
 * Turns queued polygons into clipped pixel spans and blends them in bands. Add starts a face's
 * walk and widens the shared row range; Flush steps through that range, resuming each walk where
 * the previous band left it. Entry f of faces and of reach describe the same face, so both grow
 * and empty together.
 */
#include "raster/BlendQueue.h"

#include <algorithm>

#include "raster/BlendRun.h"

namespace {

// Rows of about this many bytes make a band: within the processor's second-level cache with the
// faces' walks beside them (of bands from 48 to 1024 KiB, those near 192 drew fastest).
constexpr int64_t bandBytes = 192 * 1024;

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
  face.pixel = pixel;
  face.opacity = opacity;
  reach.push_back({faceTop, faceBottom});
}

void TBlendQueue::Flush(TRasterImage& image, TChangedBlocks* written) {
  const int32_t width = image.Width();
  // The + 1 keeps the divisor above zero at width 0; width 1920 gives 196608 / 7681 = 25 rows.
  const auto band = static_cast<int32_t>(std::clamp<int64_t>(bandBytes / (int64_t{width} * 4 + 1), 4, 256));
  for (int32_t from = top; from < bottom; from += band) {
    const int32_t to = std::min(bottom, from + band);
    for (size_t f = 0; f < faces.size(); ++f) {
      TReach& rows = reach[f];
      // Skips faces that start below this band or are already finished.
      if (rows.next >= to || rows.next >= rows.bottom) continue;
      rows.next = std::min(to, rows.bottom);
      TFace& face = faces[f];
      spans.clear();
      face.walk.Rows(rows.next, [&](int32_t y, int32_t x0, int32_t x1) {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width);
        // MarkSpan takes x1 - 1 as its last pixel, so empty spans must stop here.
        if (x0 >= x1) return;
        spans.push_back({y, x0, x1});
        if (written) written->MarkSpan(y, x0, x1);
      });
      BlendSpans(image, spans.data(), static_cast<int>(spans.size()), face.pixel, face.opacity);
    }
  }
  // top and bottom keep old values; the next Add, finding faces empty, overwrites them.
  faces.clear();
  reach.clear();
}
