#include "linux/EventLoop.h"

#include <X11/keysym.h>
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "linux/TickSchedule.h"
#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "x11/XErrors.h"

namespace {

constexpr std::chrono::milliseconds tickPeriod{20};

enum class TOutcome { Running, Done, Failed };

struct TLoop {
  Display* display;
  TX11SaverWindow& window;
  const TLoopTarget& target;
  TOutcome outcome = TOutcome::Running;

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

  void OnKey(XKeyEvent& e) {
    const KeySym key = XLookupKeysym(&e, 0);
    if (key == XK_q || key == XK_Q || key == XK_Escape) outcome = TOutcome::Done;
  }

  void Handle(XEvent& e) {
    switch (e.type) {
      case ConfigureNotify:
        OnConfigure(e.xconfigure);
        break;
      case Expose:
        if (e.xexpose.window == target.window)
          window.Repaint({e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width,
                          e.xexpose.y + e.xexpose.height});
        break;
      case DestroyNotify:
        if (e.xdestroywindow.window == target.window) outcome = TOutcome::Done;
        break;
      case KeyPress:
        if (target.own) OnKey(e.xkey);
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
};

}  // namespace

int RunEventLoop(Display* display, TX11SaverWindow& window, const TLoopTarget& target,
                 const TX11Platform& platform, int stopFd) {
  TLoop loop{display, window, target};
  TTickSchedule ticks(TTickSchedule::TClock::now(), tickPeriod);
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {stopFd, POLLIN, 0}};
  while (loop.outcome == TOutcome::Running) {
    while (loop.outcome == TOutcome::Running && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      loop.Handle(event);
    }
    loop.CheckErrors();
    if (loop.outcome != TOutcome::Running) break;

    const auto now = TTickSchedule::TClock::now();
    if (ticks.Due(now)) {
      if (!haltAnimation) FrameTick(window);
      ticks.Advance(now);
      if (platform.quitRequested) break;  // the scene cannot go on (a shape that does not close)
      loop.CheckErrors();
      continue;  // the sync after drawing may have brought events in
    }

    XFlush(display);
    const int ready = poll(fds, stopFd >= 0 ? 2 : 1, ticks.MillisecondsToNext(now));
    if (ready < 0 && errno != EINTR) {
      loop.Fail(std::string("poll failed: ") + std::strerror(errno));
    } else if (ready > 0 && stopFd >= 0 && (fds[1].revents & POLLIN)) {
      loop.outcome = TOutcome::Done;
    } else if (ready > 0 && (fds[0].revents & (POLLERR | POLLHUP))) {
      loop.Fail("the connection to the X server was lost");
    }
  }
  return loop.outcome == TOutcome::Failed ? 1 : 0;
}
