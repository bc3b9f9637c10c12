#pragma once
// A saver window without a platform window: its back buffer is an RGB image and its client
// area the image's rectangle. Tools and tests run the real frame tick through it.
#include <cstdint>
#include <memory>

#include "scene/RasterSurface.h"
#include "scene/SaverWindow.h"

class TRasterWindow final : public TSaverWindow {
 public:
  TRasterWindow(int32_t monitorIndex, int32_t width, int32_t height, const TRasterPenFactory& pens);

  TIntRect QueryClientRect() const override;
  TSurface* BeginFrame() override;
  void EndFrame(TSurface* surface) override;

  TRasterImage image;     // the back buffer
  int invalidations = 0;  // frames handed to the (absent) screen
  // Brushes the last frame left undeleted.
  int leakedBrushes = 0;

 private:
  const TRasterPenFactory& pens;
  std::unique_ptr<TRasterSurface> surface;
};
