#pragma once
// Registry values as the registry hands them out, and the reading of one value as an integer, a
// boolean or a text. The type is carried but not examined: any data of at most 4 bytes is an
// integer, and any data is a text up to its first NUL.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest text value read, in bytes as the registry reports its size; a larger one reads as
// the default, so no read allocates what another program chose to store.
inline constexpr uint32_t maxStoredTextSize = 64 * 1024;
// The size of a stored integer: REG_DWORD.
inline constexpr uint32_t storedWordSize = 4;

struct TStoredValue {
  bool present = false;  // false: missing, unreadable, or larger than the reader's limit
  uint32_t type = 0;     // the registry type, REG_DWORD, REG_SZ, ...
  std::vector<uint8_t> data;  // a text in its ANSI form, with its NUL if it has one
};

// The data as a little-endian word, zero-extended when shorter than 4 bytes; nothing when the value
// is absent or longer than 4 bytes.
std::optional<uint32_t> StoredWord(const TStoredValue& value);
int32_t DecodeStoredInt(const TStoredValue& value, int32_t defaultValue);
// True for any non-zero integer.
bool DecodeStoredBool(const TStoredValue& value, bool defaultValue);
// The data up to its first NUL (all of it when there is none); the default when the value is
// absent or longer than maxStoredTextSize.
std::string DecodeStoredString(const TStoredValue& value, const std::string& defaultValue);
