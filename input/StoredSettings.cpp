#include "input/StoredSettings.h"

#include <string>

#include "input/ShapeWord.h"
#include "input/TextCompare.h"
#include "scene/SpeedTable.h"

namespace {

constexpr int32_t defaultSpeedIndex = 6;

}  // namespace

int32_t ShapeFromName(const std::string& name, bool cube) {
  // Every name but "cube": that one, like any name not known, defers to the old switch.
  for (int32_t shape = 1; shape < shapeCount; ++shape) {
    if (EqualsIgnoringAsciiCase(name, ShapeWord(shape))) return shape;
  }
  // Older versions kept only a cube/simplex switch.
  return cube ? 0 : 2;
}

const char* ShapeSettingName(int shape) { return ShapeWord(shape); }

TVisualSettings DecodeVisualSettings(const TStoredVisual& stored) {
  TVisualSettings settings;
  settings.opaque = DecodeStoredBool(stored.opaque, true);
  settings.shape = ShapeFromName(DecodeStoredString(stored.shape, "cube"), DecodeStoredBool(stored.cube, true));
  settings.rotate3d = DecodeStoredBool(stored.rotate3d, true);
  int32_t speedIndex = DecodeStoredInt(stored.speed, defaultSpeedIndex);
  // Out of range (any negative value too) is replaced, not clamped.
  if (static_cast<uint32_t>(speedIndex) >= static_cast<uint32_t>(speedCount)) speedIndex = defaultSpeedIndex;
  settings.speedIndex = speedIndex;
  settings.speed = SpeedTable[speedIndex];
  return settings;
}

TDismissSettings DecodeDismissSettings(const TStoredDismiss& stored, int32_t previousThresholdIndex) {
  TDismissSettings settings;
  settings.passwordDelay = DecodeStoredInt(stored.passwordDelay, settings.passwordDelay);
  settings.passwordDelayIndex = DecodeStoredInt(stored.passwordDelayIndex, settings.passwordDelayIndex);
  settings.mouseThreshold = DecodeStoredInt(stored.mouseThreshold, settings.mouseThreshold);
  settings.mouseThresholdIndex = DecodeStoredInt(stored.mouseThresholdIndex, previousThresholdIndex);
  return settings;
}
