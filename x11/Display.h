#pragma once
// The connection to the X server, closed when its holder goes.
#include <X11/Xlib.h>

class TDisplay {
 public:
  // Opens the display named by name, or by $DISPLAY when name is null; Get() is null on failure.
  explicit TDisplay(const char* name = nullptr) : display(XOpenDisplay(name)) {}
  ~TDisplay() {
    if (display) XCloseDisplay(display);
  }
  TDisplay(const TDisplay&) = delete;
  TDisplay& operator=(const TDisplay&) = delete;

  Display* Get() const { return display; }
  explicit operator bool() const { return display != nullptr; }

 private:
  Display* display;
};
