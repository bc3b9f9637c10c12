#pragma once
// Command line of vornix-render.
#include <cstdint>
#include <string>
#include <vector>

struct TRenderOptions {
  int32_t shape = 0;  // 0 Hypercube, 1 Brick, 2 Simplex, as the scene numbers them
  bool opaque = true;
  bool rotate3d = true;
  int speedIndex = 6;
  bool seeThrough = false;
  bool depthColours = false;
  bool keepProportions = false;
  bool parallel4d = false;
  bool parallel3d = false;
  bool scaledLines = false;
  int width = 800;
  int height = 600;
  int ticks = 60;
  std::vector<int> writeTicks;  // ascending, each from 1 to ticks
  std::string outDir = "out/frames";
  bool help = false;
};

// Parses the arguments that follow the program name. On a bad argument returns false and sets
// error to a one-line message naming it.
bool ParseRenderOptions(const std::vector<std::string>& args, TRenderOptions& options,
                        std::string& error);
// Which ticks to write: items separated by commas, each N, A-B or A-B:S (every S-th from A).
bool ParseTickList(const std::string& text, int ticks, std::vector<int>& out, std::string& error);
const char* RenderUsage();
