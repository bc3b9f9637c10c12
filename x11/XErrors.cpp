/*
 * Keeps what became of X errors in unlocked globals that the handler writes and the accessors and
 * traps read; nothing is recorded before InstallXErrorHandler has run.
 */
#include "x11/XErrors.h"

#include <cstdio>

namespace {

int trapDepth = 0;
int trappedErrors = 0;
Window watched = 0;
bool watchedGone = false;
std::string fatal;

int OnXError(Display* display, XErrorEvent* event) {
  // Tested first, so a BadWindow on the watched window inside a trap is counted but does not mark
  // it gone.
  if (trapDepth > 0) {
    ++trappedErrors;
    return 0;
  }
  if (watched != 0 && event->resourceid == watched &&
      (event->error_code == BadWindow || event->error_code == BadDrawable)) {
    watchedGone = true;
    return 0;
  }
  if (fatal.empty()) {
    char text[160] = "";
    XGetErrorText(display, event->error_code, text, sizeof text);
    char line[256];
    std::snprintf(line, sizeof line, "X error: %s (request %d.%d, resource 0x%lx)", text,
                  event->request_code, event->minor_code, event->resourceid);
    fatal = line;
  }
  return 0;
}

}  // namespace

void InstallXErrorHandler() { XSetErrorHandler(OnXError); }

void WatchWindow(Window window) {
  watched = window;
  watchedGone = false;
}

bool WatchedWindowGone() { return watchedGone; }

const std::string& FatalXError() { return fatal; }

TXErrorTrap::TXErrorTrap(Display* display) : display(display), errorsBefore(0) {
  XSync(display, False);  // errors of earlier requests are not this trap's
  errorsBefore = trappedErrors;
  ++trapDepth;
}

TXErrorTrap::~TXErrorTrap() {
  // Brings in late errors while the trap still counts; after the decrement they could become
  // fatal.
  XSync(display, False);
  --trapDepth;
}

bool TXErrorTrap::Failed() {
  XSync(display, False);
  // The count is never reset, so an inner trap's error (3 to 4) also fails an outer trap begun at
  // 3.
  return trappedErrors != errorsBefore;
}
