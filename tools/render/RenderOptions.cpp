#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <sstream>

#include "input/ShapeWord.h"

namespace {

constexpr int maxTicks = 1000000;
constexpr int maxSide = 16384;

// A whole decimal number from min to max, and nothing else.
bool ParseInt(const std::string& text, int min, int max, int& out) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value < min || value > max) return false;
  out = static_cast<int>(value);
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  return x != std::string::npos && ParseInt(text.substr(0, x), 1, maxSide, width) &&
         ParseInt(text.substr(x + 1), 1, maxSide, height);
}

bool ParseSwitch(const std::string& text, bool& out) {
  if (text == "on" || text == "1" || text == "yes") {
    out = true;
  } else if (text == "off" || text == "0" || text == "no") {
    out = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

const char* RenderUsage() {
  return "usage: vornix-render [options]\n"
         "Runs the saver's frame tick for one virtual window and writes frames as PNG files.\n"
         "  --shape NAME                polytope (default cube): cube, brick, simplex,\n"
         "                              16-cell, 24-cell, 600-cell or 120-cell\n"
         "  --opaque | --wireframe      shaded faces or the four-pen wireframe (default opaque)\n"
         "  --3d on|off                 camera orbit (default on)\n"
         "  --speed-index N             0 to 20, the position in the speed table (default 6)\n"
         "  --transparent               faces seen through, back to front\n"
         "  --colours kind|depth        edges (and faces) by kind or by 4D depth (default kind)\n"
         "  --keep-proportions          square pixels, centred in the window\n"
         "  --parallel-4d               a parallel view from 4D to 3D\n"
         "  --parallel-3d               a parallel view from 3D to the window\n"
         "  --line-weight thin|scaled   pens as they are or widened to the window (default thin)\n"
         "  --size WxH                  window size in pixels (default 800x600)\n"
         "  --ticks N                   number of 20 ms ticks to run (default 60)\n"
         "  --write LIST                ticks to write, e.g. 1,5,10-20 or 1-600:10\n"
         "                              (default 1-TICKS:5 and the last tick)\n"
         "  --out DIR                   output folder (default out/frames)\n"
         "  --help                      this text\n"
         "Frame files are named frame-NNNNN.png after their tick, counted from 1.\n";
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
    std::string name = args[i];
    std::string value;
    bool hasValue = false;
    const size_t equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasValue = true;
    }
    auto takeValue = [&]() {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    auto bad = [&](const char* what) {
      error = name + ": \"" + value + "\" is not " + what;
      return false;
    };

    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--opaque" || name == "--wireframe") {
      if (hasValue) return bad("expected (the option takes no value)");
      options.opaque = name == "--opaque";
    } else if (name == "--transparent" || name == "--keep-proportions" || name == "--parallel-4d" ||
               name == "--parallel-3d") {
      if (hasValue) return bad("expected (the option takes no value)");
      bool& flag = name == "--transparent"        ? options.seeThrough
                   : name == "--keep-proportions" ? options.keepProportions
                   : name == "--parallel-4d"      ? options.parallel4d
                                                  : options.parallel3d;
      flag = true;
    } else if (name == "--colours") {
      if (!takeValue()) return false;
      if (value != "kind" && value != "depth") return bad("kind or depth");
      options.depthColours = value == "depth";
    } else if (name == "--line-weight") {
      if (!takeValue()) return false;
      if (value != "thin" && value != "scaled") return bad("thin or scaled");
      options.scaledLines = value == "scaled";
    } else if (name == "--shape") {
      if (!takeValue()) return false;
      if (!ParseShapeWord(value, options.shape)) return bad("cube, brick, simplex, 16-cell, 24-cell, 600-cell or 120-cell");
    } else if (name == "--3d") {
      if (!takeValue()) return false;
      if (!ParseSwitch(value, options.rotate3d)) return bad("on or off");
    } else if (name == "--speed-index") {
      if (!takeValue()) return false;
      if (!ParseInt(value, 0, 20, options.speedIndex)) return bad("a speed index from 0 to 20");
    } else if (name == "--size") {
      if (!takeValue()) return false;
      if (!ParseSize(value, options.width, options.height)) {
        return bad("a size WxH with both sides from 1 to 16384");
      }
    } else if (name == "--ticks") {
      if (!takeValue()) return false;
      if (!ParseInt(value, 1, maxTicks, options.ticks))
        return bad("a tick count from 1 to 1000000");
    } else if (name == "--write") {
      if (!takeValue()) return false;
      writeList = value;
      writeGiven = true;
    } else if (name == "--out") {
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
