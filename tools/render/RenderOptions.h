#pragma once
// Command line of vornix-render: the visual settings with vornix's options and words
// (input/SettingOptions.h), and the run's own.
#include <cstdint>
#include <string>
#include <vector>

#include "scene/SceneSettings.h"

// The visual settings are the base's, with the saver's defaults.
struct TRenderOptions : TVisualSettings {
  int width = 800;
  int height = 600;
  int ticks = 60;
  int dpiScale = 1;  // the screen's pixels per 96 DPI, as the Windows saver reads it (1 to 8)
  std::vector<int> writeTicks;  // ascending, each from 1 to ticks
  std::string outDir = "out/frames";
  std::string shapeFile;  // a shape file's path (input/ShapeFileLoad.h); empty for none
  bool help = false;
};

// Parses the arguments that follow the program name by vornix's grammar (input/OptionGrammar.h):
// every option takes one dash or two, a value after a space or an "=", and may be shortened. On a bad argument returns false and sets error to a one-line
// message naming it.
bool ParseRenderOptions(const std::vector<std::string>& args, TRenderOptions& options,
                        std::string& error);
// Which ticks to write: items separated by commas, each N, A-B or A-B:S (every S-th from A).
bool ParseTickList(const std::string& text, int ticks, std::vector<int>& out, std::string& error);
const char* RenderUsage();
