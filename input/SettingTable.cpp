/*
 * Moves a setting between its field, named by the row's member pointers, and its command-line
 * word, chosen by the row's type. Parsing rejects a word outside the row's range, while SetSetting
 * and SettingWord take their value as already checked.
 */
#include "input/SettingTable.h"

#include <string>

#include "input/Decimal.h"
#include "input/ShapeWord.h"

// The value must be in range, because the speed row uses it unchecked as an index into SpeedTable.
void SetSetting(const TSettingRow& row, int32_t value, TVisualSettings& settings) {
  if (row.flag) settings.*row.flag = value != 0;
  if (row.number) settings.*row.number = value;
  // The frame reads the speed itself, the index only chooses it.
  if (row.number == &TVisualSettings::speedIndex) settings.speed = SpeedTable[value];
}

int32_t SettingValue(const TSettingRow& row, const TVisualSettings& settings) {
  if (row.flag) return settings.*row.flag ? 1 : 0;
  if (row.number) return settings.*row.number;
  return row.defaultValue;
}

namespace {

bool ParseChoiceWord(const TSettingRow& row, std::string_view text, int32_t& value) {
  for (int32_t v = row.minValue; v <= row.maxValue; ++v) {
    // Position 0 of words belongs to minValue, so with a range of 0 to 1 "depth" matches words[1]
    // and gives 1.
    if (text == row.words[v - row.minValue]) {
      value = v;
      return true;
    }
  }
  return false;
}

bool ParseIndexDigits(const TSettingRow& row, std::string_view text, int32_t& value) {
  uint32_t number = 0;
  // The casts need a range that starts at zero or above, as a negative minimum would turn into a
  // huge unsigned number.
  if (!ParseDecimal(text, static_cast<uint32_t>(row.minValue), static_cast<uint32_t>(row.maxValue), number)) {
    return false;
  }
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

bool ParseSettingWord(const TSettingRow& row, std::string_view text, int32_t& value) {
  switch (row.type) {
    case TSettingType::Flag:
      for (int32_t v = 0; v < 2; ++v) {
        if (text == flagWords[v]) {
          value = v;
          return true;
        }
      }
      return false;
    case TSettingType::Index:
      return ParseIndexDigits(row, text, value);
    case TSettingType::Shape:
      return ParseShapeWord(text, value);
    case TSettingType::Choice:
      return ParseChoiceWord(row, text, value);
    case TSettingType::ShapeSwitch:
      // The old switch has no command-line word, so no text parses for it.
      break;
  }
  return false;
}

std::string SettingWord(const TSettingRow& row, int32_t value) {
  switch (row.type) {
    case TSettingType::Flag:
      // The comparison keeps the index at 0 or 1 for any value.
      return flagWords[value != 0];
    case TSettingType::Index:
      return std::to_string(value);
    case TSettingType::Shape:
      return ShapeWord(value);
    case TSettingType::Choice:
      return row.words[value - row.minValue];
    case TSettingType::ShapeSwitch:
      break;
  }
  return "";
}
