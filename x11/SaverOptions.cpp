/*
 * Turns the command line into a filled TSaverOptions and supplies the help text. ParseSaverOptions
 * gives ReadOptions the arguments, the table of the program's own options and a callback, and the
 * callback passes an option's id and value on to Apply, which checks the value and stores it. The
 * table and Apply are tied by the ids, so a new row needs a branch there too. The constructor sets
 * the tumble rates beforehand, because Apply replaces just those that are named.
 */
#include "x11/SaverOptions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "input/Decimal.h"
#include "input/OptionGrammar.h"
#include "input/ShapeFileLoad.h"
#include "input/SettingOptions.h"
#include "scene/Motion.h"

namespace {

// The X protocol keeps the top three bits of a resource id zero, which leaves 29 bits.
constexpr uint32_t maxResourceId = 0x1FFFFFFF;
// These limits are written out again as text in Apply's messages, so the numbers must change
// together.
constexpr int32_t maxSide = 16384;
constexpr uint32_t maxDelay = 10000000;

// The program's own options; the settings' are the grammar's (input/OptionGrammar.h).
enum : int { OptRoot = 1, OptWindowId, OptWindow, OptGeometry, OptFps, OptNoFps, OptDelay, OptDisplay,
             // OptTumbleXY has to stay last: the five ids after it belong to the other planes
             // without having names, and Apply takes any id from it upwards as a plane.
             OptVisual, OptInstall, OptMono, OptHelp, OptVersion, OptShapeFile, OptTumbleXY };
constexpr uint32_t maxTumbleRate = 10;

const std::vector<TOwnOption> ownOptions = {
    {"root", false, OptRoot},
    {"window-id", true, OptWindowId},
    {"window", false, OptWindow},
    {"geometry", true, OptGeometry},
    {"fps", false, OptFps},
    {"no-fps", false, OptNoFps},
    {"delay", true, OptDelay},
    {"display", true, OptDisplay},
    {"visual", true, OptVisual},
    {"install", false, OptInstall},
    {"mono", false, OptMono},
    {"help", false, OptHelp},
    {"version", false, OptVersion},
    {shapeFileOption, true, OptShapeFile},
    {"tumble-xy", true, OptTumbleXY},
    {"tumble-xz", true, OptTumbleXY + 1},
    {"tumble-xw", true, OptTumbleXY + 2},
    {"tumble-yz", true, OptTumbleXY + 3},
    {"tumble-yw", true, OptTumbleXY + 4},
    {"tumble-zw", true, OptTumbleXY + 5},
};

// Splits at the first small x, so "800x600" gives 800 and 600 while "800X600" is refused. width
// and height are written only once both halves are valid.
bool ParseGeometry(std::string_view text, int32_t& width, int32_t& height) {
  const size_t x = text.find('x');
  uint32_t w = 0, h = 0;
  if (x == std::string_view::npos || !ParseDecimal(text.substr(0, x), 1, maxSide, w) ||
      !ParseDecimal(text.substr(x + 1), 1, maxSide, h)) {
    return false;
  }
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
  return true;
}

// Applies one recognised option, written as name; false with error set for a bad value.
bool Apply(int value, const std::string& name, const char* argument, TSaverOptions& options,
           std::string& error) {
  // Returns false so that a case can report and leave in one statement. It reads argument, so only
  // options that take a value may use it.
  auto bad = [&](const char* what) {
    error = name + ": \"" + argument + "\" is not " + what;
    return false;
  };
  // The distance from OptTumbleXY is the index of the rate: --tumble-yz has id OptTumbleXY + 3 and
  // sets tumbleRates[3].
  if (value >= OptTumbleXY) {
    if (!ParseFraction(argument, maxTumbleRate, options.tumbleRates[value - OptTumbleXY])) {
      return bad("a rate from minus 10 to 10, such as 0.5");
    }
    options.tumbleRatesGiven = true;
    return true;
  }
  uint32_t number = 0;
  switch (value) {
    case OptRoot:
    case OptWindow:
      // A window id wins in either order: --root after --window-id changes nothing here, and
      // --window-id after --root overwrites it. Between --root and --window the later one counts.
      if (options.window != TWindowOption::WindowId)
        options.window = value == OptRoot ? TWindowOption::Root : TWindowOption::Unset;
      return true;
    case OptWindowId:
      if (!ParseWindowId(argument, options.windowId)) return bad("a window id (decimal or 0x hex)");
      options.window = TWindowOption::WindowId;
      return true;
    case OptGeometry:
      // bad runs only when the parse fails, and its false becomes the result.
      return ParseGeometry(argument, options.width, options.height) ||
             bad("a size WxH with both sides from 1 to 16384");
    case OptFps:
    case OptNoFps:
      options.showFps = value == OptFps;
      return true;
    case OptDelay:
      if (!ParseDecimal(argument, 0, maxDelay, number)) return bad("a delay in microseconds from 0 to 10000000");
      options.delay = static_cast<int32_t>(number);
      return true;
    case OptDisplay:
      if (!*argument) return bad("a display name");
      options.display = argument;
      return true;
    case OptVisual:
      return ParseVisualRequest(argument, options.visual) ||
             bad("a visual (default, best, a class such as TrueColor, or an id)");
    case OptShapeFile:
      if (!*argument) return bad("a file's path");
      options.shapeFile = argument;
      return true;
    case OptInstall:
    case OptMono:
      return true;
    case OptHelp:
      options.help = true;
      return true;
    case OptVersion:
      options.version = true;
      return true;
    // An id without a case fails with error left as it was.
    default:
      return false;
  }
}

}  // namespace

TSaverOptions::TSaverOptions() {
  for (uint32_t k = 0; k < 6; ++k) tumbleRates[k] = TumbleMeanRate(k);
}

// text must not be null. id is left alone when a hexadecimal value is refused.
bool ParseWindowId(const char* text, uint32_t& id) {
  std::string_view s(text);
  // A bare "0x" has no digits after the prefix and so goes to the decimal parser.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    // Eight digits fill 32 bits exactly, so the shift below cannot lose any. Leading zeros count
    // too: 0x000000001 is refused.
    if (s.size() > 8) return false;
    uint32_t value = 0;
    for (char c : s) {
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return false;
      }
      // For 0x1A the value goes from 1 to 1 * 16 + 10 = 26.
      value = value << 4 | static_cast<uint32_t>(digit);
    }
    if (value == 0 || value > maxResourceId) return false;
    id = value;
    return true;
  }
  return ParseDecimal(s, 1, maxResourceId, id);
}

// Apply writes straight into options, so after a false return it may already hold values from
// options read before the bad one.
bool ParseSaverOptions(int argc, char** argv, TSaverOptions& options, std::string& error) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 1));
  return ReadOptions(
      args, ownOptions, options,
      [&](int id, const std::string& written, const char* value, std::string& message) {
        return Apply(id, written, value, options, message);
      },
      error);
}

const char* SaverUsage() {
  // Built on the first call, since the settings' part comes from a function, and kept until the
  // program ends: the returned pointer stays valid and is not the caller's to free.
  static const std::string usage =
      "usage: vornix [options]\n"
      "Shows a four-dimensional polytope turning. Options take one dash or two.\n" +
      SettingUsage() + shapeFileUsage +
      "  --fps | --no-fps            a frame-rate line in the top left corner, or none (default)\n"
      "  --delay N                   microseconds between frames (default 20000)\n"
      "  --tumble-xy R ... --tumble-zw R\n"
      "                              with --motion tumble, the rate of the plane xy, xz, xw, yz,\n"
      "                              yw or zw, times the speed (minus 10 to 10; those not given\n"
      "                              keep their mean), in place of the drifting rates\n"
      "  --root                      draw on the root window (or the virtual root)\n"
      "  --window-id ID              draw into the window ID (decimal or 0x hex); wins over\n"
      "                              --root and --window\n"
      "  --window                    draw in a window of the program's own\n"
      "  --geometry WxH              size of the program's own window (default 800x600)\n"
      "  --visual default|best|CLASS|ID  visual of the program's own window (default default)\n"
      "  --display NAME              the X display (default $DISPLAY)\n"
      "  --install, --mono           taken for the screen-saver daemon; they change nothing\n"
      "  --help                      this text\n"
      "  --version                   the program's version\n"
      "Without --root or --window-id, the window named by XSCREENSAVER_WINDOW is used if set,\n"
      "else the program opens its own window (q or Escape closes it).\n";
  return usage.c_str();
}
