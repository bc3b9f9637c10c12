#pragma once
// The saver as a page runs it: the scene set up from the settings and one canvas window of the
// canvas's size, ticked as the page's clock says. There is one per page; it owns the window and
// installs the platform services for as long as it lives.
#include <boost/shared_ptr.hpp>
#include <cstdint>

#include "platform/HostPlatform.h"
#include "webhost/CanvasWindow.h"

class TWebSaver {
 public:
  TWebSaver();
  ~TWebSaver();
  TWebSaver(const TWebSaver&) = delete;
  TWebSaver& operator=(const TWebSaver&) = delete;

  // As the saver starts: the scene set up anew from its settings fields, at the first tick,
  // with a new window of width x height device pixels (each at least 1).
  void Start(int32_t width, int32_t height);
  // A new window of that size for the canvas, the animation going on where it was.
  void Resize(int32_t width, int32_t height);
  // The shape changed: the scene set up again for it, the window's camera with it, and a stop
  // of the last shape's forgotten.
  void ShapeChanged();
  // Runs the ticks that fell due since the last call: the last one drawn, the ones before it
  // only moving the animation on, as ticks of a window that could not be seen.
  void Advance(int64_t ticks);
  // Runs ticks ticks, each one drawn: the frames vornix-render writes.
  void RunDrawn(int64_t ticks);
  // The device's pixels per CSS pixel, which scaled lines follow as the Windows saver's follow
  // the screen's DPI / 96: rounded, from 1 to largestPenScale (scene/Surface.h); anything below
  // 1, and what is not a number, gives 1. Kept for the windows to come.
  void SetPixelRatio(double ratio);
  // Whether the scene cannot go on (a shape that does not close): nothing moves any more.
  bool Stopped() const;
  // Ticks run since Start.
  int64_t Ticks() const { return ticks; }

  TCanvasWindow& Window() { return *window; }

 private:
  class TPagePlatform final : public THostPlatform {
   public:
    using THostPlatform::THostPlatform;
    void Beep(TBeep) override {}  // a page makes no sound of its own
  };

  void SetUpAgain();
  void NewWindow(int32_t width, int32_t height);

  TPagePlatform platform;
  TPlatformServices* previous;
  boost::shared_ptr<TCanvasWindow> window;
  int64_t ticks = 0;
  int32_t dpiScale = 1;
};
