/*
 * Decodes stored values into settings: the visual ones row by row through the setting table, each
 * by its kind's decoder, the dismissal ones as plain integers.
 */
#include "input/StoredSettings.h"

namespace {

constexpr const TSettingRow& shapeRow = SettingRow("shape");

// Older versions kept only a cube/simplex switch, read where a shape's name names no other shape.
int32_t LegacyShape(const TStoredValue& cube) {
  return DecodeStoredBool(cube, true) ? shapeRow.defaultValue : simplexShape;
}

}  // namespace

TVisualSettings DecodeVisualSettings(const TStoredVisual& stored) {
  TVisualSettings settings;
  for (size_t i = 0; i < settingCount; ++i) {
    const TSettingRow& row = settingTable[i];
    int32_t value = row.defaultValue;
    // The default is put back in case a failed decode left something else in value.
    if (!row.kind->decode(row, stored.values[i], value)) value = row.defaultValue;
    // Rows are matched by address. A stored default shape arrives here just like an absent or
    // undecodable one, so a cube switch stored as 0 turns either into simplexShape.
    if (&row == &shapeRow && value == row.defaultValue) value = LegacyShape(stored.cube);
    SetSetting(row, value, settings);
  }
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
