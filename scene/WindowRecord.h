#pragma once
// The record of one running saver window, as far as the scene sees it. The platform's window
// (handle, back-buffer bitmap, timer) lives in a derived class.
#include <cstdint>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "linalg/Matrix.h"
#include "scene/Surface.h"
#include "scene/TileMask.h"
#include "view/Camera.h"

class TSaverWindow {
 public:
  explicit TSaverWindow(int32_t monitorIndex);
  virtual ~TSaverWindow() = default;
  TSaverWindow(const TSaverWindow&) = delete;
  TSaverWindow& operator=(const TSaverWindow&) = delete;

  int32_t monitorIndex;  // -1 for a preview child, else the position in the monitor list
  int32_t width = 0;     // client size measured when the window was made
  int32_t height = 0;
  TCamera camera;
  TIntRect clientRect;
  TIntRect dirtyRect;  // bounding box of what the last frame drew
  bool needsRedraw = false;
  int cameraSetUps = 0;  // times SetUpWindowCamera has run for it
  // How many times as wide the pens are: 1, or with scaled lines on, from the rows and dpiScale
  // (the platform's own factor for its monitor, 1 where it reports none). penScale is that of the
  // last frame drawn, whose erase must reach as far.
  int32_t penScale = 1;
  bool smoothDrawn = false;  // whether the last frame drawn had smooth lines, which reach further
  int32_t dpiScale = 1;
  // Where the back buffer may hold pixels of the last frame (before the first frame: anything).
  TTileMask drawnArea;
  // What the last frame changed in the back buffer: the last drawnArea and its own.
  TTileMask changedArea;
  // Set by a tick that neither moved nor reordered an edge: the edge order and the 4D rotation it
  // ended with. While both stand, a further tick would only compute the same again.
  std::vector<uint32_t> restingOrder;
  TMatrix restingRotation;

  // The window's current client rectangle (GetClientRect).
  virtual TIntRect QueryClientRect() const = 0;
  // A surface on the back buffer for one frame, or null when there is none; EndFrame completes
  // the frame begun, puts the part of the window that changed on the screen (or has it painted)
  // and releases the surface.
  virtual TSurface* BeginFrame() = 0;
  virtual void EndFrame(const TTileMask& changed) = 0;
  // Something may have changed what the window shows (a setting, a key, a new camera set-up): a
  // window that ticks less often while at rest ticks every 20 ms again.
  virtual void Wake() {}
};

// Every saver window made in this process, in creation order; entries of destroyed windows are
// emptied, never removed.
extern std::vector<boost::shared_ptr<TSaverWindow>> windowList;

// Also wakes the window.
void SetUpWindowCamera(TSaverWindow& window);
// The square of side 2 about the centre, widened along the client's longer side so that a pixel
// is as wide as it is high: the camera's window with square pixels.
TRect ProportionalWindow(const TIntRect& client);
// The pens' scale for the window's next frame: 1 with thin lines; with scaled lines the client's
// rows / 1080 rounded, or dpiScale where that is larger; at least 1, at most largestPenScale.
int32_t PenScaleFor(const TSaverWindow& window);
// Wakes every saver window of the process.
void WakeWindows();
