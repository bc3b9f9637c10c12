/*
 * Lends its in-memory image to one frame at a time: BeginFrame puts a new surface over it, and
 * EndFrame ends that surface and, when a screen is set, copies the changed rectangles there.
 */
#include "scene/RasterWindow.h"

TRasterWindow::TRasterWindow(int32_t monitorIndex, int32_t width, int32_t height,
                             const TRasterPenFactory& pens)
    : TSaverWindow(monitorIndex), image(width, height), pens(pens) {
  this->width = image.Width();
  this->height = image.Height();
  const TIntRect client = QueryClientRect();
  uniform.Reset(client, TileSizeFor(client));
}

TIntRect TRasterWindow::QueryClientRect() const { return {0, 0, image.Width(), image.Height()}; }

TSurface* TRasterWindow::BeginFrame() {
  surface.reset(new TRasterSurface(image, pens, screen ? &uniform : nullptr, &strokes));
  return surface.get();
}

void TRasterWindow::EndFrame(TSurface*, const TTileMask& changed) {
  ++invalidations;
  changedShare = changed.Share();
  // Counted before the reset below, which destroys the surface and its brush list.
  leakedBrushes = surface ? surface->LiveBrushes() : 0;
  surface.reset();  // the image is complete once its surface is done
  if (screen) {
    copied = changed;
    uniform.EndFrame(copied);
    // Taken after uniform.EndFrame has had the mask, unlike changedShare.
    copiedShare = copied.Share();
    for (const TIntRect& r : copied.Rects()) screen->CopyRect(image, r);
  }
}
