#pragma once
// A saver window drawn in an X window. Where the server's pixels are the raster's own words (the
// usual 24-bit TrueColor visual), the scene draws each frame straight into the X image and the end
// of the frame sends only the changed tiles; for other visuals it draws into a raster of its own,
// and the changed tiles are converted into the image first. Changed tiles that hold the same one
// colour as before are left out. The window itself (own or foreign) is not owned; its graphics
// context is.
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "raster/RasterBackBuffer.h"
#include "scene/WindowRecord.h"
#include "x11/ImageBuffer.h"
#include "x11/PixelFormat.h"

struct TWindowVisual {
  Visual* visual = nullptr;
  int depth = 0;
};

class TX11SaverWindow final : public TSaverWindow {
 public:
  TX11SaverWindow(Display* display, Window target, const TWindowVisual& visual);
  ~TX11SaverWindow() override;

  // Makes the back buffers for a client of width x height (at least 1 each) and records the
  // size; false with error set when they cannot be made or the pixel format is not one it can
  // write. The caller sets the camera up again afterwards.
  bool Resize(int32_t newWidth, int32_t newHeight, std::string& error);
  // Sends area (client pixels) of the last picture again, as after an Expose.
  void Repaint(const TIntRect& area);

  TIntRect QueryClientRect() const override;
  TSurface* BeginFrame() override;
  // Sends the changed tiles (converted first where needed), then waits for the server (a shared
  // image is written again by the next frame, and an error on the window shows up now, not later).
  void EndFrame(const TTileMask& changed) override;

 private:
  Display* display;
  Window target;
  TWindowVisual visual;
  GC gc;
  std::unique_ptr<TImageBuffer> image;
  std::optional<TRasterImage> raster;  // on image's memory when direct
  TPixelFormat format;
  bool direct = false;
  TRasterBackBuffer buffer;  // on raster
};
