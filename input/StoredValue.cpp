/*
 * Reads a stored value's bytes as a number, a boolean or a text; the first two share StoredWord's
 * size rule.
 */
#include "input/StoredValue.h"

#include <algorithm>

std::optional<uint32_t> StoredWord(const TStoredValue& value) {
  if (!value.present || value.data.size() > storedWordSize) return std::nullopt;
  uint32_t word = 0;
  // The bytes 2C 01 give 44 + 1 * 256 = 300. Present but empty data gives 0, not the default. The
  // cast keeps the shift by 24 unsigned.
  for (size_t i = 0; i < value.data.size(); ++i) word |= static_cast<uint32_t>(value.data[i]) << (8 * i);
  return word;
}

int32_t DecodeStoredInt(const TStoredValue& value, int32_t defaultValue) {
  const std::optional<uint32_t> word = StoredWord(value);
  return word ? static_cast<int32_t>(*word) : defaultValue;
}

bool DecodeStoredBool(const TStoredValue& value, bool defaultValue) {
  return DecodeStoredInt(value, defaultValue ? 1 : 0) != 0;
}

std::string DecodeStoredString(const TStoredValue& value, const std::string& defaultValue) {
  if (!value.present || value.data.size() > maxStoredTextSize) return defaultValue;
  const auto nul = std::find(value.data.begin(), value.data.end(), uint8_t{0});
  return std::string(value.data.begin(), nul);
}
