#pragma once
// A saver window without a platform window: its back buffer is a raster image and its client
// area the image's rectangle. Tools and tests run the real frame tick through it. Given a screen
// image, each frame copies what it changed there, as the Windows saver copies its change to the
// window, less the tiles that hold the same one colour as before, in the rectangles that the X11
// saver sends.
#include <cstdint>
#include <vector>

#include "raster/RasterBackBuffer.h"
#include "scene/WindowRecord.h"

class TRasterWindow final : public TSaverWindow {
 public:
  TRasterWindow(int32_t monitorIndex, int32_t width, int32_t height);

  TIntRect QueryClientRect() const override;
  TSurface* BeginFrame() override;
  void EndFrame(const TTileMask& changed) override;

  TRasterImage image;     // the back buffer
  int invalidations = 0;  // frames handed to the (absent) screen
  TRasterImage* screen = nullptr;  // not owned; the image's size; set before the first frame
  double changedShare = 0.0;       // share of the client area the last frame changed
  double copiedShare = 0.0;        // and the share of the client area copied to the screen
  TBlockJoin sendJoin;             // of the rectangles copied

 private:
  TRasterBackBuffer buffer;  // on image
};
