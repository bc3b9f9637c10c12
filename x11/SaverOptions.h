#pragma once
// The command line of the X11 saver: the visual settings of the setting table
// (input/SettingOptions.h), and the screen-saver daemon's conventions for the window to draw in.
#include <cstdint>
#include <string>

#include "scene/SceneSettings.h"
#include "x11/VisualRequest.h"

// -window-id wins over -root and -window whatever their order; of those two the last one counts,
// and -window is the same as neither.
enum class TWindowOption { Unset, Root, WindowId };

// The visual settings are the base's, with the Windows saver's defaults: its settings as read
// from an empty store.
struct TSaverOptions : TVisualSettings {
  TSaverOptions();
  TWindowOption window = TWindowOption::Unset;
  uint32_t windowId = 0;  // with TWindowOption::WindowId
  // Client size of the program's own window, in pixels.
  int32_t width = 800;
  int32_t height = 600;
  // Microseconds between two frame ticks, 0 to 10 s; each tick takes one step of the speed table.
  int32_t delay = 20000;
  bool showFps = false;    // a frame-rate line over the picture
  // The tumble's rates by plane (xy, xz, xw, yz, yw, zw; scene/Motion.h), as factors of the
  // speed from -10 to 10, in place of the drifting ones when any is given; those not given keep
  // their mean.
  double tumbleRates[6] = {};
  bool tumbleRatesGiven = false;
  std::string display;     // the X display to use; empty for $DISPLAY
  std::string shapeFile;   // a shape file's path (input/ShapeFileLoad.h); empty for none
  TVisualRequest visual;   // for the program's own window
  bool help = false;
  bool version = false;
};

// Parses argv[1] to argv[argc - 1] by the grammar of vornix-render's too (input/OptionGrammar.h):
// "-shape" and "--shape" are the same option, and so is "-sha". -install and -mono, which the screen-saver daemon may pass to any program, are
// taken and change nothing: the picture needs a TrueColor visual, which has no colormap to
// install. On a bad argument returns false and sets error to one line naming it.
bool ParseSaverOptions(int argc, char** argv, TSaverOptions& options, std::string& error);
// A window id as the daemon writes one: decimal or hexadecimal after "0x", the whole text, from
// 1 to the largest X resource id (29 bits).
bool ParseWindowId(const char* text, uint32_t& id);
const char* SaverUsage();
