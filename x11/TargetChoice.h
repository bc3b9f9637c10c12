#pragma once
// Which window the saver draws in, from its options and the daemon's environment, before any
// server is asked: its own window, the root (or the virtual root found on the server), or a
// window named by its id.
#include <cstdint>
#include <string>

#include "x11/SaverOptions.h"

enum class TTargetKind { Own, Root, Window };

struct TTargetChoice {
  TTargetKind kind = TTargetKind::Own;
  uint32_t window = 0;  // with TTargetKind::Window
};

// -window-id names its window; otherwise the text of XSCREENSAVER_WINDOW (null when unset; an
// empty text names none) names one, for -root too; otherwise -root means the root and no option
// the saver's own window. A set but malformed variable is an error (false, error set).
bool ChooseTarget(const TSaverOptions& options, const char* screensaverWindow, TTargetChoice& choice,
                  std::string& error);
