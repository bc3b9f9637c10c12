/*
 * Turns the renderer's command line into checked options and the list of ticks whose frames are
 * written. ReadOptions walks the arguments with a table of the run's own options and hands each of
 * these to a callback, which checks the value and stores it. The tick list is only kept as text
 * during that walk and parsed afterwards, because it is checked against the tick count, which may
 * come later on the command line. A failure at any step comes back as false with a message.
 */
#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "input/Decimal.h"
#include "input/OptionGrammar.h"
#include "input/ShapeFileLoad.h"
#include "input/SettingOptions.h"
#include "scene/Surface.h"

namespace {

// This limit and the next are written out again as numbers in the messages of ParseRenderOptions,
// so they have to change together.
constexpr int maxTicks = 1000000;
constexpr int maxSide = 16384;

// A whole decimal number from min to max (both at least 0), and nothing else.
bool ParseInt(const std::string& text, int min, int max, int& out) {
  uint32_t value = 0;
  // The output is written only on success, so a refused number leaves the default in place.
  if (!ParseDecimal(text, static_cast<uint32_t>(min), static_cast<uint32_t>(max), value)) return false;
  out = static_cast<int>(value);
  return true;
}

// Splits at the first x of either case, so 800x600 gives 800 and 600. A second x ends up in the
// height's text and is refused there. The width may already be stored when the height fails.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  return x != std::string::npos && ParseInt(text.substr(0, x), 1, maxSide, width) &&
         ParseInt(text.substr(x + 1), 1, maxSide, height);
}

}  // namespace

// The text is put together on the first call and kept in a static string, so the returned pointer
// stays valid after the call.
const char* RenderUsage() {
  static const std::string usage =
      "usage: vornix-render [options]\n"
      "Runs the saver's frame tick for one virtual window and writes frames as PNG files.\n"
      "Options take one dash or two, and may be shortened to a prefix no other shares.\n" +
      SettingUsage() + shapeFileUsage +
      "  --size WxH                  window size in pixels (default 800x600)\n"
      "  --ticks N                   number of 20 ms ticks to run (default 60)\n"
      "  --dpi-scale N               the screen's DPI / 96, 1 to 8, which scaled lines follow\n"
      "                              (default 1)\n"
      "  --write LIST                ticks to write, e.g. 1,5,10-20 or 1-600:10\n"
      "                              (default 1-TICKS:5 and the last tick)\n"
      "  --out DIR                   output folder (default out/frames)\n"
      "  --help                      this text\n"
      "Frame files are named frame-NNNNN.png after their tick, counted from 1.\n";
  return usage.c_str();
}

// Collects the ticks in a set, which sorts them and drops duplicates: 5,1-3,2 gives 1, 2, 3, 5.
// The output is assigned only when the whole list is good.
bool ParseTickList(const std::string& text, int ticks, std::vector<int>& out, std::string& error) {
  std::set<int> chosen;
  std::stringstream items(text);
  std::string item;
  bool any = false;
  while (std::getline(items, item, ',')) {
    any = true;
    int first = 0, last = 0, step = 1;
    const size_t dash = item.find('-');
    const size_t colon = item.find(':');
    bool ok;
    if (dash == std::string::npos) {
      // A single tick takes no step, so 5:2 is refused.
      ok = colon == std::string::npos && ParseInt(item, 1, maxTicks, first);
      last = first;
    } else {
      // For 10-20:5 the dash is at 2 and the colon at 5, so two characters are taken, 20. With a
      // colon before the dash the length wraps round to a huge value and the rest is taken, but
      // the part before the dash then holds the colon and is refused.
      const std::string to =
          item.substr(dash + 1, colon == std::string::npos ? std::string::npos : colon - dash - 1);
      ok = ParseInt(item.substr(0, dash), 1, maxTicks, first) && ParseInt(to, 1, maxTicks, last) &&
           (colon == std::string::npos || ParseInt(item.substr(colon + 1), 1, maxTicks, step)) &&
           first <= last;
    }
    if (!ok) {
      error = "--write: \"" + item + "\" is not a tick, a range A-B or a stepped range A-B:S";
      return false;
    }
    // Testing the end alone covers the whole range, since first is at most last here.
    if (last > ticks) {
      error = "--write: tick " + std::to_string(last) + " lies beyond the " +
              std::to_string(ticks) + " ticks that are run";
      return false;
    }
    // The step is at least 1, so the loop moves on, and both terms are at most maxTicks, so the
    // sum fits an int. The end is included only if a step lands on it: 1-10:4 gives 1, 5, 9.
    for (int t = first; t <= last; t += step) chosen.insert(t);
  }
  // getline yields no item after a trailing comma, so 1,5, would otherwise pass. An empty text
  // yields no item at all, and testing that first keeps back() from being called on an empty
  // string.
  if (!any || text.back() == ',') {
    error = "--write: empty item in \"" + text + "\"";
    return false;
  }
  out.assign(chosen.begin(), chosen.end());
  return true;
}

bool ParseRenderOptions(const std::vector<std::string>& args, TRenderOptions& options,
                        std::string& error) {
  std::string writeList;
  bool writeGiven = false;
  enum : int { OptHelp, OptSize, OptTicks, OptDpiScale, OptWrite, OptOut, OptShapeFile };
  const std::vector<TOwnOption> own = {
      {"help", false, OptHelp},  {"h", false, OptHelp},    {"size", true, OptSize},
      {"ticks", true, OptTicks}, {"dpi-scale", true, OptDpiScale}, {"write", true, OptWrite},
      {"out", true, OptOut},     {shapeFileOption, true, OptShapeFile},
  };
  // Stores one of the run's own options by its id. The helper bad sets the message and returns
  // false, so it can end an || chain or be returned directly.
  const auto apply = [&](int id, const std::string& written, const char* given, std::string& message) {
    const std::string value = given ? given : "";
    auto bad = [&](const char* what) {
      message = written + ": \"" + value + "\" is not " + what;
      return false;
    };
    switch (id) {
      case OptHelp:
        options.help = true;
        return true;
      case OptSize:
        return ParseSize(value, options.width, options.height) || bad("a size WxH with both sides from 1 to 16384");
      case OptTicks:
        return ParseInt(value, 1, maxTicks, options.ticks) || bad("a tick count from 1 to 1000000");
      case OptDpiScale:
        return ParseInt(value, 1, largestPenScale, options.dpiScale) || bad("a DPI scale from 1 to 8");
      case OptWrite:
        writeList = value;
        writeGiven = true;
        return true;
      case OptShapeFile:
        if (value.empty()) return bad("a file's path");
        options.shapeFile = value;
        return true;
      case OptOut:
        if (value.empty()) return bad("a folder");
        options.outDir = value;
        return true;
    }
    return false;
  };
  if (!ReadOptions(args, own, options, apply, error)) return false;

  if (writeGiven) return ParseTickList(writeList, options.ticks, options.writeTicks, error);
  options.writeTicks.clear();
  for (int t = 1; t <= options.ticks; t += 5) options.writeTicks.push_back(t);
  // Adds the last tick unless the steps of five landed on it: 12 ticks give 1, 6, 11, 12, while 11
  // give 1, 6, 11. A second copy would break the strictly ascending order that the frame loop
  // relies on.
  if (options.writeTicks.back() != options.ticks) options.writeTicks.push_back(options.ticks);
  return true;
}
