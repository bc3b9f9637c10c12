#pragma once
// What the user chooses, as every frame reads it. The scene holds one copy (TScene derives from
// it); the stored values and both programs' command lines fill one through the setting table
// (input/SettingTable.h), whose rows give each field's stored name, option words, range and default.
#include <cstdint>

struct TVisualSettings {
  bool opaque = true;
  int32_t shape = 0;       // a row of the shape table (ShapeTable.h)
  bool rotate3d = true;
  int32_t speedIndex = 6;  // 0 to speedCount - 1
  double speed = 1.0;      // SpeedTable[speedIndex], degrees per tick
  // Ways of looking, all off by default (the classic picture).
  bool seeThrough = false;       // with opaque: every face drawn partly transparent, back to front
  bool depthColours = false;     // edges and faces coloured by distance from the 4D eye
  bool keepProportions = false;  // square pixels, centred, filling the window's shorter side
  bool parallel4d = false;       // a parallel projection from 4-space to 3-space
  bool parallel3d = false;       // a parallel projection from 3-space to the window
  bool scaledLines = false;      // pens widened to suit the window's rows (TSaverWindow::penScale)
  int32_t tourMinutes = 0;       // 1 to 60: a new shape every so many minutes (scene/ShapeTour.h); 0 none
};
