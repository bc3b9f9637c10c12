#include "linux/EventLoop.h"

#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "input/SteeringKeys.h"
#include "linux/FrameRateLine.h"
#include "linux/TickSchedule.h"
#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "scene/ShapeTour.h"
#include "scene/HandTurn.h"
#include "x11/XErrors.h"

namespace {

using TClock = TTickSchedule::TClock;

// How often a window that cannot be seen wakes to move the animation on.
constexpr std::chrono::milliseconds restPeriod{250};

enum class TOutcome { Running, Done, Failed };

// The steering keys' code (input/SteeringKeys.h) of a key: a letter by its capital, a digit of
// the main row by its digit; 0 for any other key (the keypad's digits too).
uintptr_t VirtualKeyOf(KeySym key) {
  if (key >= XK_a && key <= XK_z) return 'A' + (key - XK_a);
  if (key >= XK_A && key <= XK_Z) return 'A' + (key - XK_A);
  if (key >= XK_0 && key <= XK_9) return '0' + (key - XK_0);
  return 0;
}

int MillisecondsUntil(TClock::time_point now, TClock::time_point then) {
  if (then <= now) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(then - now).count());
}

struct TLoop {
  Display* display;
  TX11SaverWindow& window;
  const TLoopTarget& target;
  TOutcome outcome = TOutcome::Running;
  bool mapped;
  bool obscured;
  bool wasHidden;  // as the last pass of the loop found it
  THandDrag drag;  // of the own window

  TLoop(Display* display, TX11SaverWindow& window, const TLoopTarget& target)
      : display(display), window(window), target(target), mapped(target.viewable), obscured(false),
        wasHidden(!target.viewable) {}

  bool Hidden() const { return !mapped || obscured; }

  void Fail(const std::string& reason) {
    std::fprintf(stderr, "vornix: %s\n", reason.c_str());
    outcome = TOutcome::Failed;
  }

  // A new size: new back buffers, the camera set up for them, and the whole picture drawn anew by
  // the next tick.
  void OnConfigure(const XConfigureEvent& e) {
    if (e.window != target.window || (e.width == window.width && e.height == window.height)) return;
    std::string error;
    if (!window.Resize(e.width, e.height, error)) return Fail(error);
    SetUpWindowCamera(window);
  }

  // q and Escape close the own window; the steering keys steer it, as they do the Windows saver.
  void OnKey(XKeyEvent& e) {
    const KeySym key = XLookupKeysym(&e, 0);
    if (key == XK_q || key == XK_Q || key == XK_Escape) {
      outcome = TOutcome::Done;
    } else if (const uintptr_t code = VirtualKeyOf(key)) {
      ApplySteeringKey(code);
    }
  }

  // The left button turns in 4D, the right one (or either with Shift) in 3D.
  void OnButton(const XButtonEvent& e) {
    if (e.window != target.window || (e.button != Button1 && e.button != Button3)) return;
    if (e.type == ButtonRelease) return drag.Release();
    drag.Press(e.x, e.y, e.button == Button3 || (e.state & ShiftMask) != 0);
  }

  void OnExpose(const XExposeEvent& e) {
    // After a time hidden the whole picture goes out anyway, once these events are read.
    if (e.window != target.window || wasHidden) return;
    window.Repaint({e.x, e.y, e.x + e.width, e.y + e.height});
  }

  void Handle(XEvent& e) {
    switch (e.type) {
      case ConfigureNotify:
        OnConfigure(e.xconfigure);
        break;
      case Expose:
        OnExpose(e.xexpose);
        break;
      case MapNotify:
      case UnmapNotify:
        if (e.xany.window == target.window) mapped = e.type == MapNotify;
        break;
      case VisibilityNotify:
        if (e.xvisibility.window == target.window) obscured = e.xvisibility.state == VisibilityFullyObscured;
        break;
      case DestroyNotify:
        if (e.xdestroywindow.window == target.window) outcome = TOutcome::Done;
        break;
      case KeyPress:
        if (target.own) OnKey(e.xkey);
        break;
      case ButtonPress:
      case ButtonRelease:
        if (target.own) OnButton(e.xbutton);
        break;
      case MotionNotify:
        if (target.own && e.xmotion.window == target.window) drag.Move(e.xmotion.x, e.xmotion.y);
        break;
      case ClientMessage:
        if (target.own && e.xclient.format == 32 &&
            static_cast<Atom>(e.xclient.data.l[0]) == target.deleteAtom)
          outcome = TOutcome::Done;
        break;
      default:
        break;
    }
  }

  void CheckErrors() {
    if (outcome != TOutcome::Running) return;
    if (WatchedWindowGone()) {
      outcome = TOutcome::Done;
    } else if (!FatalXError().empty()) {
      Fail(FatalXError());
    }
  }

  void Skip(int64_t ticks) {
    for (int64_t i = 0; i < ticks && !haltAnimation; ++i) SkipFrameTick(window);
  }
};

}  // namespace

int RunEventLoop(Display* display, TX11SaverWindow& window, const TLoopTarget& target,
                 const TX11Platform& platform, const TLoopSettings& settings) {
  TLoop loop(display, window, target);
  const auto start = TClock::now();
  TTickSchedule ticks(start, std::max<TClock::duration>(settings.tickPeriod, std::chrono::milliseconds(1)));
  TClock::time_point restWake = start;
  TFrameRateLine frameRate(start, window.FramesSent(), ProcessCpuSeconds());
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (loop.outcome == TOutcome::Running) {
    while (loop.outcome == TOutcome::Running && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      loop.Handle(event);
    }
    loop.CheckErrors();
    if (loop.outcome != TOutcome::Running) break;

    const auto now = TClock::now();
    // The tour keeps to the clock, hidden or not; its new shape wakes the window.
    if (StepShapeTour(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()))
      window.needsRedraw = true;
    int timeout = 0;
    if (loop.Hidden()) {
      // Nothing drawn or sent: the animation moves on by the ticks that have passed.
      if (now >= restWake) {
        loop.Skip(ticks.DueCount(now));
        ticks.Advance(now);
        restWake = now + restPeriod;
      }
      loop.wasHidden = true;
      timeout = MillisecondsUntil(now, restWake);
    } else if (loop.wasHidden || ticks.Due(now)) {
      if (loop.wasHidden) {
        // At once, as the tick that is due next: the whole window, where the animation would be.
        loop.Skip(ticks.DueCount(now) - 1);
        window.SendAllNextFrame();
        window.needsRedraw = true;
        ticks.Advance(std::max(now, ticks.Next()));
      } else {
        ticks.Advance(now);
      }
      if (!haltAnimation) {
        FrameTick(window);
      } else if (loop.wasHidden) {
        window.Repaint({0, 0, window.width, window.height});
      }
      loop.wasHidden = false;
      if (platform.quitRequested) break;  // the scene cannot go on (a shape that does not close)
      loop.CheckErrors();
      continue;  // the sync after drawing may have brought events in
    } else {
      if (settings.showFps && now >= frameRate.Next())
        window.ShowCornerText(frameRate.Update(now, window.FramesSent(), ProcessCpuSeconds()));
      timeout = ticks.MillisecondsToNext(now);
      if (settings.showFps) timeout = std::min(timeout, MillisecondsUntil(now, frameRate.Next()));
    }

    XFlush(display);
    const int ready = poll(&connection, 1, timeout);
    if (ready < 0 && errno != EINTR) {
      loop.Fail(std::string("poll failed: ") + std::strerror(errno));
    } else if (ready > 0 && (connection.revents & (POLLERR | POLLHUP))) {
      XSync(display, False);  // Xlib finds the broken connection and calls its handler, which ends the run
      loop.Fail("the connection to the X server was lost");
    }
  }
  return loop.outcome == TOutcome::Failed ? 1 : 0;
}
