#pragma once
// What the user chooses, as every frame reads it. The scene holds one copy (TScene derives from
// it); the stored values and both programs' command lines fill one through the setting table
// (input/SettingTable.h), whose rows give each field's stored name, option words and range, and
// read each field's default from its initialiser here. A Choice is held as its number.
#include <cstdint>

struct TVisualSettings {
  bool opaque = true;
  int32_t shape = 0;       // a row of the shape table (ShapeTable.h)
  bool rotate3d = true;
  int32_t speedIndex = 6;  // 0 to speedCount - 1
  double speed = 1.0;      // SpeedTable[speedIndex], degrees per tick
  // Ways of looking, all off by default (the classic picture).
  bool seeThrough = false;       // with opaque: every face drawn partly transparent, back to front
  int32_t depthColours = 0;      // edges and faces coloured 0 by kind of edge, 1 by distance from the 4D eye
  bool keepProportions = false;  // square pixels, centred, filling the window's shorter side
  bool parallel4d = false;       // a parallel projection from 4-space to 3-space
  bool parallel3d = false;       // a parallel projection from 3-space to the window
  int32_t scaledLines = 0;       // pens 0 as they are, 1 widened to suit the window's rows (TSaverWindow::penScale)
  bool smooth = false;           // lines and face edges drawn by coverage (antialiased)
  int32_t motion = 0;            // how the shape turns in 4-space, a TMotion (scene/Motion.h)
  int32_t stereo = 0;            // pictures for two eyes, a TStereo (scene/Stereo.h); 0 for one
  bool section = false;          // the solid cut by a hyperplane sweeping along the 4D view axis
  bool sectionFrame = false;     // with section: the shape's edges faint around it
  bool stereographic = false;    // the 3-sphere through the shape's corners seen from its far pole
  int32_t tourMinutes = 0;       // 1 to 60: a new shape every so many minutes (scene/ShapeTour.h); 0 none
};
