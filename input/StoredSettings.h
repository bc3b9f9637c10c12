#pragma once
// The settings as read from their stored values: the visual settings of the saver's own key and
// the dismissal settings of the platform's screen-saver key. Every value that cannot be read, or
// is out of range where a range is checked, gives its default.
#include <cstdint>
#include <string>

#include "input/SettingTable.h"
#include "input/StoredValue.h"
#include "scene/SceneSettings.h"

// The saver's own values, one per row of the setting table and in its order: "opaque", "shape",
// "cube" (read only), "3d", "speed".
struct TStoredVisual {
  TStoredValue values[settingCount];
};

// The largest size read for a row's stored value: a text's bound or a word's.
uint32_t StoredSizeLimit(const TSettingRow& row);
TVisualSettings DecodeVisualSettings(const TStoredVisual& stored);
// The shape for a stored name: the word of a shape table row ignoring case, "simplex", "brick",
// "16-cell" ...; any other name, the Hypercube's "cube" too, gives the Hypercube, or the Simplex
// when the old cube switch is off.
int32_t ShapeFromName(const std::string& name, bool cube);
// The stored text for a shape number ("cube" for any number not a shape's).
const char* ShapeSettingName(int shape);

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
