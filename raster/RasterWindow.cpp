/*
 * Passes each frame to the back buffer and, given a screen image, copies there the rectangles the
 * buffer reports as written, keeping the changed and copied shares up to date.
 */
#include "raster/RasterWindow.h"

TRasterWindow::TRasterWindow(int32_t monitorIndex, int32_t width, int32_t height)
    : TSaverWindow(monitorIndex), image(width, height) {
  this->width = image.Width();
  this->height = image.Height();
  buffer.Bind(image);
}

TIntRect TRasterWindow::QueryClientRect() const { return {0, 0, image.Width(), image.Height()}; }

TSurface* TRasterWindow::BeginFrame() {
  return buffer.BeginFrame(screen != nullptr, screen != nullptr);
}

void TRasterWindow::EndFrame(const TTileMask& changed) {
  ++invalidations;
  changedShare = changed.Share();
  buffer.EndFrame(changed);
  if (screen) {
    double copied = 0.0;
    for (const TIntRect& r : buffer.TakeWrittenRects(sendJoin)) {
      screen->CopyRect(image, r);
      copied += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
    }
    // One rectangle of 50 by 20 in an image of 100 by 100 gives 1000 / 10000 = 0.1.
    copiedShare = copied / (static_cast<double>(image.Width()) * image.Height());
  }
}
