#pragma once
// What a setting's kind does with its values: the operations every walker of the setting table
// calls (the command lines, the stored values, --help and the web panel), so that none of them
// asks which kind a row is.
#include <cstdint>
#include <string>
#include <string_view>

#include "input/StoredValue.h"

struct TSettingRow;

// How a kind's value is stored under the saver's key.
enum class TStoredForm {
  OnOff,   // a REG_DWORD, 1 or 0
  Number,  // a REG_DWORD
  Word,    // a REG_SZ, the value's word
};

struct TSettingKind {
  const char* panelType;  // the web panel's control: "switch", "number" or "choice"
  TStoredForm storedForm;
  // The value from its command-line word; false, value untouched, for any other text.
  bool (*parseWord)(const TSettingRow& row, std::string_view text, int32_t& value);
  // The command-line word of a value in the row's range, the one parseWord reads back.
  std::string (*word)(const TSettingRow& row, int32_t value);
  // The value of a stored value; false for one that is missing, unreadable or outside the range.
  bool (*decode)(const TSettingRow& row, const TStoredValue& stored, int32_t& value);
  // What a bad command-line value is not: "on or off", "a speed index from 0 to 20".
  std::string (*expected)(const TSettingRow& row);
  // The value's part of the --help synopsis: "on|off", "N", "NAME", "kind|depth".
  std::string (*valueName)(const TSettingRow& row);
};

// A boolean: "on" or "off"; stored as a non-zero or zero integer.
extern const TSettingKind flagKind;
// A position from min to max: its digits; any other stored number gives the default.
extern const TSettingKind indexKind;
// A shape of the shape table: its word (ignoring case, the label too); stored as its word.
extern const TSettingKind shapeKind;
// One of a few named values from min to max: its word; stored as its number.
extern const TSettingKind choiceKind;

// The largest size read for a kind's stored value: a text's bound or a word's.
uint32_t StoredSizeLimit(const TSettingKind& kind);
