/*
 * Moves values between a settings object and the table's rows, through the member pointer each row
 * holds, and passes words on to the row's kind.
 */
#include "input/SettingTable.h"

#include <string>

// For the speed row value is also the position in SpeedTable, with no check here, so it must
// already be in range.
void SetSetting(const TSettingRow& row, int32_t value, TVisualSettings& settings, double direction) {
  if (row.flag) settings.*row.flag = value != 0;
  if (row.number) settings.*row.number = value;
  // The frame reads the speed itself, the index only chooses it.
  if (row.number == &TVisualSettings::speedIndex) settings.speed = SpeedTable[value] * direction;
}

int32_t SettingValue(const TSettingRow& row, const TVisualSettings& settings) {
  if (row.flag) return settings.*row.flag ? 1 : 0;
  return settings.*row.number;
}

const TSettingRow* FindSettingRow(std::string_view storedName) {
  for (const TSettingRow& row : settingTable) {
    if (storedName == row.storedName) return &row;
  }
  return nullptr;
}

bool ParseSettingWord(const TSettingRow& row, std::string_view text, int32_t& value) {
  return row.kind->parseWord(row, text, value);
}

std::string SettingWord(const TSettingRow& row, int32_t value) { return row.kind->word(row, value); }

bool SettingHasEffect(const TSettingRow& row, const TVisualSettings& settings) {
  // A needed name without a row counts as no need. With "section" off, "sectionframe" gives false.
  const TSettingRow* needed = row.needs ? FindSettingRow(row.needs) : nullptr;
  return !needed || SettingValue(*needed, settings) != 0;
}
