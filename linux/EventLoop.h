#pragma once
// The run of the X11 saver: X events of its window and the frame ticks, until one of them ends it.
// While the window cannot be seen (unmapped, or covered whole) nothing is drawn or sent and the
// loop wakes only a few times a second to move the animation on; when it shows again the whole
// window gets the picture of where the animation has got to.
#include <X11/Xlib.h>

#include <chrono>

#include "x11/X11Platform.h"
#include "x11/X11SaverWindow.h"

struct TLoopTarget {
  Window window = 0;
  bool own = false;        // the program's own window: keys and the window manager's close end it
  Atom deleteAtom = None;  // WM_DELETE_WINDOW, for an own window
  bool viewable = false;   // mapped with all its ancestors when the loop starts
};

struct TLoopSettings {
  std::chrono::microseconds tickPeriod{20000};  // at least 1 ms
  bool showFps = false;                         // the frame-rate line in the corner
};

// Returns the exit status: 0 when the window went or was closed; 1 after an X error or a failure
// to follow a new size, with the reason on stderr.
int RunEventLoop(Display* display, TX11SaverWindow& window, const TLoopTarget& target,
                 const TX11Platform& platform, const TLoopSettings& settings);
