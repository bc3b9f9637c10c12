#pragma once
// The settings as read from their stored values: the visual settings of the saver's own key and
// the dismissal settings of the platform's screen-saver key. Every value that cannot be read, or
// is out of range where a range is checked, gives its default.
#include <cstdint>
#include <string>

#include "input/SettingTable.h"
#include "input/StoredValue.h"
#include "scene/SceneSettings.h"

// The saver's own values, one per row of the setting table and in its order ("opaque", "shape",
// "3d", "speed", ...), and the "cube" switch that older versions kept in place of a shape's name,
// only ever read.
inline constexpr const char* legacyCubeName = "cube";
struct TStoredVisual {
  TStoredValue values[settingCount];
  TStoredValue cube;
};

// Each row's value by its kind, the default for one that does not decode; a shape's name that
// names no shape but the Hypercube (its "cube" too) defers to the old switch: the Hypercube, or
// the Simplex when the switch is off.
TVisualSettings DecodeVisualSettings(const TStoredVisual& stored);

// "Password Delay", "Password Delay Index", "Mouse Threshold", "Mouse Threshold Index".
struct TStoredDismiss {
  TStoredValue passwordDelay, passwordDelayIndex, mouseThreshold, mouseThresholdIndex;
};

struct TDismissSettings {
  int32_t passwordDelay = 15;      // seconds
  int32_t passwordDelayIndex = 0;  // 0 seconds, 1 minutes
  int32_t mouseThreshold = 50;     // pixels
  int32_t mouseThresholdIndex = 0; // entry of the sensitivity list
};

// Each value of at most 4 bytes is taken as it is; the others keep their defaults, and the
// sensitivity index, which has none, keeps previousThresholdIndex.
TDismissSettings DecodeDismissSettings(const TStoredDismiss& stored, int32_t previousThresholdIndex);
