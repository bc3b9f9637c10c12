#pragma once
// A saver window drawn in an X window. Where the server's pixels are the raster's own words (the
// usual 24-bit TrueColor visual), the scene draws each frame straight into the X image and the end
// of the frame sends only the changed tiles; for other visuals it draws into a raster of its own,
// and the changed tiles are converted into the image first. Changed tiles that hold the same one
// colour as before are left out. Where the image is not in shared memory (a server on another
// machine), what goes through the socket is narrowed further to blocks of the pixels written.
// The window itself (own or foreign) is not owned; its graphics context is, and so is the line
// of text that it may show in a corner over the picture.
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "raster/RasterBackBuffer.h"
#include "scene/WindowRecord.h"
#include "x11/CornerText.h"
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
  // size; false with error set when they cannot be made, the pixel format is not one it can
  // write, or a side is longer than the 32767 pixels that the X protocol's positions reach. The
  // caller sets the camera up again afterwards.
  bool Resize(int32_t newWidth, int32_t newHeight, std::string& error);
  // Sends area (client pixels) of the last picture again, as after an Expose.
  void Repaint(const TIntRect& area);
  // The next frame sends the whole picture, not only what changed: the window has shown nothing
  // of it for a while (unmapped or covered).
  void SendAllNextFrame() { sendAll = true; }
  // Shows line in the top left corner over the picture from now on; an empty line shows none.
  void ShowCornerText(const std::string& line);
  // Frames sent since the window was made.
  uint64_t FramesSent() const { return framesSent; }

  TIntRect QueryClientRect() const override;
  TSurface* BeginFrame() override;
  // Sends the changed tiles or blocks (converted first where needed), then waits for the server (a shared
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
  bool sendAll = false;
  uint64_t framesSent = 0;
  std::unique_ptr<TCornerText> cornerText;

  // Converts (where needed) and sends r of the picture, clipped to the window; true when what it
  // sent covered some of the corner text, which is then to be drawn again.
  bool Send(const TIntRect& r);
};
