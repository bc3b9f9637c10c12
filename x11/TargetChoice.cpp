/*
 * Settles the target from the options and one string alone, trying the sources from strongest to
 * weakest and returning at the first that applies.
 */
#include "x11/TargetChoice.h"

bool ChooseTarget(const TSaverOptions& options, const char* screensaverWindow, TTargetChoice& choice,
                  std::string& error) {
  if (options.window == TWindowOption::WindowId) {
    choice = {TTargetKind::Window, options.windowId};
    return true;
  }
  // An explicit --window is stored as Unset, so the variable overrides it as well.
  if (screensaverWindow && *screensaverWindow) {
    uint32_t id = 0;
    if (!ParseWindowId(screensaverWindow, id)) {
      error = std::string("XSCREENSAVER_WINDOW: \"") + screensaverWindow + "\" is not a window id";
      return false;
    }
    choice = {TTargetKind::Window, id};
    return true;
  }
  choice = {options.window == TWindowOption::Root ? TTargetKind::Root : TTargetKind::Own, 0};
  return true;
}
