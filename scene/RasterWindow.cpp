#include "scene/RasterWindow.h"

TRasterWindow::TRasterWindow(int32_t monitorIndex, int32_t width, int32_t height,
                             const TRasterPenFactory& pens)
    : TSaverWindow(monitorIndex), image(width, height), pens(pens) {
  this->width = image.Width();
  this->height = image.Height();
}

TIntRect TRasterWindow::QueryClientRect() const { return {0, 0, image.Width(), image.Height()}; }

TSurface* TRasterWindow::BeginFrame() {
  surface.reset(new TRasterSurface(image, pens));
  return surface.get();
}

void TRasterWindow::EndFrame(TSurface*, const TTileMask& changed) {
  ++invalidations;
  changedShare = changed.Share();
  if (screen) {
    for (const TIntRect& r : changed.Rects()) screen->CopyRect(image, r);
  }
  leakedBrushes = surface ? surface->LiveBrushes() : 0;
  surface.reset();
}
