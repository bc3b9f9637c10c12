#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "input/Decimal.h"
#include "input/SettingOptions.h"
#include "scene/Surface.h"

namespace {

constexpr int maxTicks = 1000000;
constexpr int maxSide = 16384;

// A whole decimal number from min to max (both at least 0), and nothing else.
bool ParseInt(const std::string& text, int min, int max, int& out) {
  uint32_t value = 0;
  if (!ParseDecimal(text, static_cast<uint32_t>(min), static_cast<uint32_t>(max), value)) return false;
  out = static_cast<int>(value);
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  return x != std::string::npos && ParseInt(text.substr(0, x), 1, maxSide, width) &&
         ParseInt(text.substr(x + 1), 1, maxSide, height);
}

}  // namespace

const char* RenderUsage() {
  static const std::string usage =
      "usage: vornix-render [options]\n"
      "Runs the saver's frame tick for one virtual window and writes frames as PNG files.\n"
      "Options take one dash or two.\n" +
      SettingUsage() +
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
      ok = colon == std::string::npos && ParseInt(item, 1, maxTicks, first);
      last = first;
    } else {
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
    if (last > ticks) {
      error = "--write: tick " + std::to_string(last) + " lies beyond the " +
              std::to_string(ticks) + " ticks that are run";
      return false;
    }
    for (int t = first; t <= last; t += step) chosen.insert(t);
  }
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
  for (size_t i = 0; i < args.size(); ++i) {
    // The option as written up to its "=" names it in messages; its name is that without dashes.
    std::string written = args[i];
    std::string value;
    bool hasValue = false;
    const size_t equals = written.find('=');
    if (written.size() > 1 && written[0] == '-' && equals != std::string::npos) {
      value = written.substr(equals + 1);
      written = written.substr(0, equals);
      hasValue = true;
    }
    const size_t dashes = written.rfind("--", 0) == 0 ? 2 : written.rfind('-', 0) == 0 ? 1 : 0;
    const std::string name = dashes ? written.substr(dashes) : std::string();
    auto takeValue = [&]() {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        error = written + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    auto bad = [&](const char* what) {
      error = written + ": \"" + value + "\" is not " + what;
      return false;
    };

    if (const TSettingOption* setting = FindSettingOption(name)) {
      if (setting->takesValue) {
        if (!takeValue()) return false;
      } else if (hasValue) {
        return bad("expected (the option takes no value)");
      }
      if (!ApplySettingOption(*setting, setting->takesValue ? value.c_str() : nullptr, written, options, error)) {
        return false;
      }
    } else if (name == "help" || name == "h") {
      options.help = true;
    } else if (name == "size") {
      if (!takeValue()) return false;
      if (!ParseSize(value, options.width, options.height)) {
        return bad("a size WxH with both sides from 1 to 16384");
      }
    } else if (name == "ticks") {
      if (!takeValue()) return false;
      if (!ParseInt(value, 1, maxTicks, options.ticks))
        return bad("a tick count from 1 to 1000000");
    } else if (name == "dpi-scale") {
      if (!takeValue()) return false;
      if (!ParseInt(value, 1, largestPenScale, options.dpiScale)) return bad("a DPI scale from 1 to 8");
    } else if (name == "write") {
      if (!takeValue()) return false;
      writeList = value;
      writeGiven = true;
    } else if (name == "out") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a folder");
      options.outDir = value;
    } else {
      error = "unknown option \"" + args[i] + "\" (see --help)";
      return false;
    }
  }

  if (writeGiven) return ParseTickList(writeList, options.ticks, options.writeTicks, error);
  options.writeTicks.clear();
  for (int t = 1; t <= options.ticks; t += 5) options.writeTicks.push_back(t);
  if (options.writeTicks.back() != options.ticks) options.writeTicks.push_back(options.ticks);
  return true;
}
