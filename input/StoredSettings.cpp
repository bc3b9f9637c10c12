/*
 * Turns stored values into the program's settings. DecodeVisualSettings walks the setting table
 * and the stored values in step, so position alone ties a value to its row; DecodeRow yields a
 * number and SetSetting writes it. A shape needs two stored values, its name and the old switch.
 */
#include "input/StoredSettings.h"

#include <string>

#include "input/ShapeWord.h"
#include "input/TextCompare.h"

namespace {

constexpr size_t RowOfType(TSettingType type) {
  for (size_t i = 0; i < settingCount; ++i) {
    if (settingTable[i].type == type) return i;
  }
  // A type without a row gives settingCount, which the assertion below turns into a compile error
  // for the switch.
  return settingCount;
}

constexpr size_t shapeSwitchRow = RowOfType(TSettingType::ShapeSwitch);
static_assert(shapeSwitchRow < settingCount, "a stored shape name falls back on the old switch");

// The index must be the row's own position in settingTable, since it selects the stored value.
int32_t DecodeRow(const TSettingRow& row, const TStoredVisual& stored, size_t index) {
  const TStoredValue& value = stored.values[index];
  switch (row.type) {
    case TSettingType::Flag:
    case TSettingType::ShapeSwitch:
      return DecodeStoredBool(value, row.defaultValue != 0) ? 1 : 0;
    case TSettingType::Index: {
      const int32_t number = DecodeStoredInt(value, row.defaultValue);
      // Out of range (any negative value too) is replaced, not clamped.
      return number < row.minValue || number > row.maxValue ? row.defaultValue : number;
    }
    case TSettingType::Shape: {
      const TSettingRow& old = settingTable[shapeSwitchRow];
      // This recursion goes one level deep, because the switch row is decoded as a boolean.
      const bool cube = DecodeRow(old, stored, shapeSwitchRow) != 0;
      // A missing name reads as the default's word, which defers to the switch: no name with a
      // stored switch of 0 gives the simplex.
      return ShapeFromName(DecodeStoredString(value, ShapeWord(row.defaultValue)), cube);
    }
  }
  return row.defaultValue;
}

}  // namespace

int32_t ShapeFromName(const std::string& name, bool cube) {
  // Every name but the default's: that one, like any name not known, defers to the old switch.
  const int32_t hypercube = settingTable[RowOfType(TSettingType::Shape)].defaultValue;
  for (int32_t shape = 0; shape < shapeCount; ++shape) {
    if (shape != hypercube && EqualsIgnoringAsciiCase(name, ShapeWord(shape))) return shape;
  }
  // Older versions kept only a cube/simplex switch.
  return cube ? hypercube : ShapeNumber("simplex");
}

const char* ShapeSettingName(int shape) { return ShapeWord(shape); }

uint32_t StoredSizeLimit(const TSettingRow& row) {
  return row.type == TSettingType::Shape ? maxStoredTextSize : storedWordSize;
}

TVisualSettings DecodeVisualSettings(const TStoredVisual& stored) {
  TVisualSettings settings;
  for (size_t i = 0; i < settingCount; ++i) {
    // DecodeRow reads from stored and not from settings, so the shape row can use the switch that
    // follows it in the table.
    SetSetting(settingTable[i], DecodeRow(settingTable[i], stored, i), settings);
  }
  return settings;
}

TDismissSettings DecodeDismissSettings(const TStoredDismiss& stored, int32_t previousThresholdIndex) {
  TDismissSettings settings;
  // The field's initial value serves as the default. No range is checked, so four FF bytes come
  // out as -1.
  settings.passwordDelay = DecodeStoredInt(stored.passwordDelay, settings.passwordDelay);
  settings.passwordDelayIndex = DecodeStoredInt(stored.passwordDelayIndex, settings.passwordDelayIndex);
  settings.mouseThreshold = DecodeStoredInt(stored.mouseThreshold, settings.mouseThreshold);
  settings.mouseThresholdIndex = DecodeStoredInt(stored.mouseThresholdIndex, previousThresholdIndex);
  return settings;
}
