#include "x11/SaverOptions.h"

#include <getopt.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "input/Decimal.h"
#include "input/SettingOptions.h"
#include "scene/Motion.h"

namespace {

constexpr uint32_t maxResourceId = 0x1FFFFFFF;
constexpr int32_t maxSide = 16384;
constexpr uint32_t maxDelay = 10000000;

// The program's own options; the settings' follow them, numbered from OptSetting in the order of
// SettingOptions().
enum : int { OptRoot = 1, OptWindowId, OptWindow, OptGeometry, OptFps, OptNoFps, OptDelay, OptDisplay,
             OptVisual, OptInstall, OptMono, OptHelp, OptVersion, OptSpeedXY, OptSetting = OptSpeedXY + 6 };
constexpr uint32_t maxTumbleRate = 10;

const option ownOptions[] = {
    {"root", no_argument, nullptr, OptRoot},
    {"window-id", required_argument, nullptr, OptWindowId},
    {"window", no_argument, nullptr, OptWindow},
    {"geometry", required_argument, nullptr, OptGeometry},
    {"fps", no_argument, nullptr, OptFps},
    {"no-fps", no_argument, nullptr, OptNoFps},
    {"delay", required_argument, nullptr, OptDelay},
    {"display", required_argument, nullptr, OptDisplay},
    {"visual", required_argument, nullptr, OptVisual},
    {"install", no_argument, nullptr, OptInstall},
    {"mono", no_argument, nullptr, OptMono},
    {"help", no_argument, nullptr, OptHelp},
    {"version", no_argument, nullptr, OptVersion},
    {"speed-xy", required_argument, nullptr, OptSpeedXY},
    {"speed-xz", required_argument, nullptr, OptSpeedXY + 1},
    {"speed-xw", required_argument, nullptr, OptSpeedXY + 2},
    {"speed-yz", required_argument, nullptr, OptSpeedXY + 3},
    {"speed-yw", required_argument, nullptr, OptSpeedXY + 4},
    {"speed-zw", required_argument, nullptr, OptSpeedXY + 5},
};

// The program's options and the settings', ended by the empty entry that getopt looks for.
std::vector<option> LongOptions() {
  std::vector<option> options(std::begin(ownOptions), std::end(ownOptions));
  const std::vector<TSettingOption>& settings = SettingOptions();
  for (size_t i = 0; i < settings.size(); ++i) {
    options.push_back({settings[i].name, settings[i].takesValue ? required_argument : no_argument, nullptr,
                       OptSetting + static_cast<int>(i)});
  }
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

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
  auto bad = [&](const char* what) {
    error = name + ": \"" + argument + "\" is not " + what;
    return false;
  };
  if (value >= OptSetting) {
    return ApplySettingOption(SettingOptions()[static_cast<size_t>(value - OptSetting)], argument, name, options,
                              error);
  }
  if (value >= OptSpeedXY) {
    if (!ParseFraction(argument, maxTumbleRate, options.tumbleRates[value - OptSpeedXY])) {
      return bad("a rate from minus 10 to 10, such as 0.5");
    }
    options.tumbleRatesGiven = true;
    return true;
  }
  uint32_t number = 0;
  switch (value) {
    case OptRoot:
    case OptWindow:
      if (options.window != TWindowOption::WindowId)
        options.window = value == OptRoot ? TWindowOption::Root : TWindowOption::Unset;
      return true;
    case OptWindowId:
      if (!ParseWindowId(argument, options.windowId)) return bad("a window id (decimal or 0x hex)");
      options.window = TWindowOption::WindowId;
      return true;
    case OptGeometry:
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
    case OptInstall:
    case OptMono:
      return true;
    case OptHelp:
      options.help = true;
      return true;
    case OptVersion:
      options.version = true;
      return true;
    default:
      return false;
  }
}

}  // namespace

TSaverOptions::TSaverOptions() {
  for (uint32_t k = 0; k < 6; ++k) tumbleRates[k] = TumbleMeanRate(k);
}

bool ParseWindowId(const char* text, uint32_t& id) {
  std::string_view s(text);
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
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
      value = value << 4 | static_cast<uint32_t>(digit);
    }
    if (value == 0 || value > maxResourceId) return false;
    id = value;
    return true;
  }
  return ParseDecimal(s, 1, maxResourceId, id);
}

bool ParseSaverOptions(int argc, char** argv, TSaverOptions& options, std::string& error) {
  // getopt keeps its place in globals: start afresh, and let it print nothing. "+" stops at the
  // first word that is not an option instead of moving it, so argv[optind] before a call is the
  // word of the option it reads, and messages name the option as it was written.
  const std::vector<option> longOptions = LongOptions();
  optind = 0;
  opterr = 0;
  for (;;) {
    const int at = optind == 0 ? 1 : optind;
    const int value = getopt_long_only(argc, argv, "+:", longOptions.data(), nullptr);
    if (value == -1) break;
    const std::string word = argv[at];
    if (value == '?') {
      error = "unknown or ambiguous option \"" + word + "\" (see --help)";
      return false;
    }
    const std::string name = word.substr(0, word.find('='));
    if (value == ':') {
      error = name + " needs a value";
      return false;
    }
    if (!Apply(value, name, optarg, options, error)) return false;
  }
  if (optind < argc) {
    error = std::string("unexpected argument \"") + argv[optind] + "\" (see --help)";
    return false;
  }
  return true;
}

const char* SaverUsage() {
  static const std::string usage =
      "usage: vornix [options]\n"
      "Shows a four-dimensional polytope turning. Options take one dash or two.\n" +
      SettingUsage() +
      "  --fps | --no-fps            a frame-rate line in the top left corner, or none (default)\n"
      "  --delay N                   microseconds between frames (default 20000)\n"
      "  --speed-xy R ... --speed-zw R  with --motion tumble, the rate of the plane xy, xz, xw,\n"
      "                              yz, yw or zw, times the speed (minus 10 to 10; those not\n"
      "                              given keep their mean), in place of the drifting rates\n"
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
