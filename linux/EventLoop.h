#pragma once
// The run of the X11 saver: X events of its window, the 20 ms frame tick and the stop signals,
// until one of them ends it.
#include <X11/Xlib.h>

#include "x11/X11Platform.h"
#include "x11/X11SaverWindow.h"

struct TLoopTarget {
  Window window = 0;
  bool own = false;       // the program's own window: keys and the window manager's close end it
  Atom deleteAtom = None;  // WM_DELETE_WINDOW, for an own window
};

// Returns the exit status: 0 when the window went, was closed, or a stop signal came; 1 after
// an X error or a failure to follow a new size, with the reason on stderr.
int RunEventLoop(Display* display, TX11SaverWindow& window, const TLoopTarget& target,
                 const TX11Platform& platform, int stopFd);
