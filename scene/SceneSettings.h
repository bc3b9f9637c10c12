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
};
