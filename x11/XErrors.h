#pragma once
// X errors arrive at one handler per process, which Xlib calls when a reply or a sync brings them
// in. Instead of Xlib's default (print and exit), the handler tells three cases apart: errors
// while a trap is set are only counted; a BadWindow or BadDrawable on the watched window means
// that window has gone; anything else is kept as the run's fatal error.
#include <X11/Xlib.h>

#include <string>

void InstallXErrorHandler();
// From now on, BadWindow and BadDrawable on window mark it gone instead of failing the run.
void WatchWindow(Window window);
bool WatchedWindowGone();
// The first error that was neither trapped nor about the watched window, or empty.
const std::string& FatalXError();

// Counts the errors of the requests made while it lives, instead of reporting them.
class TXErrorTrap {
 public:
  explicit TXErrorTrap(Display* display);
  ~TXErrorTrap();
  TXErrorTrap(const TXErrorTrap&) = delete;
  TXErrorTrap& operator=(const TXErrorTrap&) = delete;

  // Waits for the server to handle every request so far; true when any of them failed.
  bool Failed();

 private:
  Display* display;
  int errorsBefore;
};
