#pragma once
// The platform services of the X11 saver: the host's, with a beep ringing the display's bell.
#include <X11/Xlib.h>

#include "platform/HostPlatform.h"

class TX11Platform final : public THostPlatform {
 public:
  TX11Platform(TPlatformServices& base, Display* display) : THostPlatform(base), display(display) {}
  void Beep(TBeep) override { XBell(display, 0); }

 private:
  Display* display;
};
