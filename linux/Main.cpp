// vornix: the saver as a native X11 program that follows the screen-saver daemon's conventions.
// It draws with the same scene as the Windows saver, in its own window or in one it is given.
#include <X11/Xlib.h>

#include <unistd.h>

#include <boost/make_shared.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "input/ShapeFileLoad.h"
#include "input/SettingChange.h"
#include "linux/EventLoop.h"
#include "linux/StopSignals.h"
#include "scene/Pens.h"
#include "scene/WindowRecord.h"
#include "scene/Scene.h"
#include "x11/Display.h"
#include "x11/SaverOptions.h"
#include "x11/TargetChoice.h"
#include "x11/TargetWindow.h"
#include "x11/VisualRequest.h"
#include "x11/X11Platform.h"
#include "x11/X11SaverWindow.h"
#include "x11/XErrors.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "vornix: %s\n", message.c_str());
  return 1;
}

// Xlib calls this when the connection breaks (a server that went away); it must not return.
int OnConnectionLost(Display*) {
  static const char line[] = "vornix: the connection to the X server was lost\n";
  const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
  static_cast<void>(written);  // nothing more to do if even that fails
  _exit(1);
}

std::string WindowName(Window window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", window);
  return text;
}

// The window to draw in and what it is; false with error set when it does not exist.
bool OpenTarget(Display* display, const TTargetChoice& choice, const TSaverOptions& options,
                TLoopTarget& target, XWindowAttributes& attributes, std::string& error) {
  const Window root = DefaultRootWindow(display);
  switch (choice.kind) {
    case TTargetKind::Own: {
      XVisualInfo visual{};
      if (!FindVisual(display, DefaultScreen(display), options.visual, visual, error)) return false;
      target.window = CreateOwnWindow(display, options.width, options.height, visual, target.deleteAtom);
      target.own = true;
      break;
    }
    case TTargetKind::Root:
      target.window = FindVirtualRoot(display, root);
      break;
    case TTargetKind::Window:
      target.window = choice.window;
      break;
  }
  TXErrorTrap trap(display);
  if (!XGetWindowAttributes(display, target.window, &attributes) || trap.Failed()) {
    error = "window " + WindowName(target.window) + " does not exist";
    return false;
  }
  if (attributes.c_class == InputOnly) {
    error = "window " + WindowName(target.window) + " is an input-only window and shows no picture";
    return false;
  }
  if (attributes.visual->c_class != TrueColor) {
    error = "window " + WindowName(target.window) + " does not have a TrueColor visual";
    return false;
  }
  // Only what is needed to follow the window: never its keys or buttons, which belong to its owner.
  if (!target.own)
    XSelectInput(display, target.window, StructureNotifyMask | ExposureMask | VisibilityChangeMask);
  target.viewable = attributes.map_state == IsViewable;
  if (trap.Failed()) {
    error = "window " + WindowName(target.window) + " does not exist";
    return false;
  }
  return true;
}

int Run(const TSaverOptions& options, const TTargetChoice& choice) {
  // First: a stop signal that comes while the program starts ends it as cleanly as a later one.
  InstallStopSignals();
  const TDisplay display(options.display.empty() ? nullptr : options.display.c_str());
  if (!display) {
    const char* name = options.display.empty() ? std::getenv("DISPLAY") : options.display.c_str();
    return Fail(std::string("cannot open the display \"") + (name ? name : "") + "\"");
  }
  Display* d = display.Get();
  InstallXErrorHandler();
  XSetIOErrorHandler(OnConnectionLost);
  TLoopTarget target;
  XWindowAttributes attributes{};
  std::string error;
  if (!OpenTarget(d, choice, options, target, attributes, error)) return Fail(error);
  WatchWindow(target.window);

  TX11Platform platform(Platform(), d);
  SetPlatform(&platform);
  // The tumble's rates, which only this program's options give.
  std::copy(std::begin(options.tumbleRates), std::end(options.tumbleRates), scene.tumbleRates);
  scene.tumbleRatesGiven = options.tumbleRatesGiven;
  // A shape file that makes no shape is said so, and the chosen shape shown.
  const std::string problem = StartSceneWithShapeFile(options, options.shapeFile);
  if (!problem.empty()) std::fprintf(stderr, "vornix: %s\n", problem.c_str());

  int status = 0;
  {
    auto window = boost::make_shared<TX11SaverWindow>(d, target.window,
                                                      TWindowVisual{attributes.visual, attributes.depth});
    windowList.push_back(window);
    if (window->Resize(attributes.width, attributes.height, error)) {
      SetUpWindowCamera(*window);
      if (target.own) XMapWindow(d, target.window);
      const TLoopSettings settings{std::chrono::microseconds(options.delay), options.showFps};
      status = RunEventLoop(d, *window, target, platform, settings);
    } else {
      status = Fail(error);
    }
    windowList.clear();
  }
  SetPlatform(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  TSaverOptions options;
  std::string error;
  if (!ParseSaverOptions(argc, argv, options, error)) return Fail(error);
  if (options.help) {
    std::fputs(SaverUsage(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("vornix " VORNIX_VERSION);
    return 0;
  }
  TTargetChoice choice;
  if (!ChooseTarget(options, std::getenv("XSCREENSAVER_WINDOW"), choice, error)) return Fail(error);
  return Run(options, choice);
}
