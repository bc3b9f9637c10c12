/*
 * Reads, writes and describes a setting's value as a flag, an index, a shape or a choice. The
 * plain functions for each are gathered into one TSettingKind at the end, and a table row reaches
 * them through its kind pointer. They keep no state of their own: the range, the noun and the
 * words come from the row passed in. A parse or decode function writes value only when it returns
 * true, so what the caller held before survives bad input.
 */
#include "input/SettingKind.h"

#include "input/Decimal.h"
#include "input/SettingTable.h"
#include "input/ShapeWord.h"

namespace {

bool InRange(const TSettingRow& row, int32_t value) { return value >= row.minValue && value <= row.maxValue; }

// A stored integer within the row's range; any other (a negative one too) is replaced, not clamped.
bool DecodeNumber(const TSettingRow& row, const TStoredValue& stored, int32_t& value) {
  if (!StoredWord(stored)) return false;
  // The number goes to a local first, so one out of range never reaches value: for a row of 0 to
  // 60, a stored 61 returns false.
  const int32_t number = DecodeStoredInt(stored, row.defaultValue);
  if (!InRange(row, number)) return false;
  value = number;
  return true;
}

bool ParseFlag(const TSettingRow&, std::string_view text, int32_t& value) {
  for (int32_t v = 0; v < 2; ++v) {
    // The position in flagWords is the value, so "off" gives 0 and "on" gives 1. The match is
    // exact: "On" is refused.
    if (text == flagWords[v]) {
      value = v;
      return true;
    }
  }
  return false;
}
std::string FlagWord(const TSettingRow&, int32_t value) { return flagWords[value != 0]; }
bool DecodeFlag(const TSettingRow&, const TStoredValue& stored, int32_t& value) {
  if (!StoredWord(stored)) return false;
  value = DecodeStoredBool(stored, false) ? 1 : 0;
  return true;
}
std::string FlagExpected(const TSettingRow&) { return std::string(flagWords[1]) + " or " + flagWords[0]; }
std::string FlagValueName(const TSettingRow&) { return std::string(flagWords[1]) + "|" + flagWords[0]; }

bool ParseIndex(const TSettingRow& row, std::string_view text, int32_t& value) {
  uint32_t number = 0;
  // The casts to unsigned need a range without negative numbers; IndexRow keeps to this by
  // starting at 0.
  if (!ParseDecimal(text, static_cast<uint32_t>(row.minValue), static_cast<uint32_t>(row.maxValue), number)) {
    return false;
  }
  value = static_cast<int32_t>(number);
  return true;
}
std::string IndexWord(const TSettingRow&, int32_t value) { return std::to_string(value); }
std::string IndexExpected(const TSettingRow& row) {
  return std::string(row.noun) + " from " + std::to_string(row.minValue) + " to " + std::to_string(row.maxValue);
}
std::string IndexValueName(const TSettingRow&) { return "N"; }

bool ParseShape(const TSettingRow&, std::string_view text, int32_t& value) {
  const int32_t shape = FindShape(text);
  if (shape < 0) return false;
  value = shape;
  return true;
}
std::string ShapeWordOf(const TSettingRow&, int32_t value) { return ShapeWord(value); }
bool DecodeShape(const TSettingRow& row, const TStoredValue& stored, int32_t& value) {
  // The stored word goes through the command line's parser, so both accept the same words.
  return ParseShape(row, DecodeStoredString(stored, ""), value);
}
std::string ShapeExpected(const TSettingRow&) { return "a shape word (--help lists them)"; }
std::string ShapeValueName(const TSettingRow&) { return "NAME"; }

bool ParseChoice(const TSettingRow& row, std::string_view text, int32_t& value) {
  for (int32_t v = row.minValue; v <= row.maxValue; ++v) {
    // words begins at the row's minValue, so the value less minValue is the position of its word.
    if (text == row.words[v - row.minValue].word) {
      value = v;
      return true;
    }
  }
  return false;
}
std::string ChoiceWord(const TSettingRow& row, int32_t value) { return row.words[value - row.minValue].word; }
// The words joined: "kind, depth or scaled" with separator ", " and last " or ", or "kind|depth".
std::string JoinedWords(const TSettingRow& row, const char* separator, const char* last) {
  std::string list;
  for (int32_t v = row.minValue; v <= row.maxValue; ++v) {
    // The first word has nothing before it, the last has last and those between have separator:
    // three words give "plane, double or tumble", two give "kind or depth".
    list += v == row.minValue ? "" : v == row.maxValue ? last : separator;
    list += row.words[v - row.minValue].word;
  }
  return list;
}
std::string ChoiceExpected(const TSettingRow& row) { return JoinedWords(row, ", ", " or "); }
std::string ChoiceValueName(const TSettingRow& row) { return JoinedWords(row, "|", "|"); }

}  // namespace

// The functions stand in the order of TSettingKind's members. The last two have the same
// signature, so swapping them would still compile.
const TSettingKind flagKind{"switch", TStoredForm::OnOff, ParseFlag, FlagWord, DecodeFlag, FlagExpected, FlagValueName};
const TSettingKind indexKind{"number", TStoredForm::Number, ParseIndex, IndexWord, DecodeNumber, IndexExpected,
                             IndexValueName};
const TSettingKind shapeKind{"choice", TStoredForm::Word, ParseShape, ShapeWordOf, DecodeShape, ShapeExpected,
                             ShapeValueName};
const TSettingKind choiceKind{"choice", TStoredForm::Number, ParseChoice, ChoiceWord, DecodeNumber, ChoiceExpected,
                              ChoiceValueName};

uint32_t StoredSizeLimit(const TSettingKind& kind) {
  return kind.storedForm == TStoredForm::Word ? maxStoredTextSize : storedWordSize;
}
