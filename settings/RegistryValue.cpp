/*
 * Reads a registry value into a buffer bounded by the caller's limit, and marks it present only
 * after the whole query has succeeded.
 */
#include "settings/RegistryValue.h"

#include <vector>

TStoredValue QueryStoredValue(HKEY key, const char* name, uint32_t limit) {
  TStoredValue value;
  std::vector<uint8_t> buffer(storedWordSize);
  if (limit > storedWordSize) {
    DWORD reported = 0;
    if (RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &reported) != ERROR_SUCCESS) return value;
    if (reported > limit) return value;
    buffer.resize(reported);
  }
  DWORD type = REG_NONE;
  // Goes in as the buffer's capacity and comes back as the value's length. For an empty buffer the
  // data pointer is null, and such a query succeeds whatever the length, hence the size comparison
  // too.
  DWORD size = static_cast<DWORD>(buffer.size());
  // A value that grew since its size was asked fails here (ERROR_MORE_DATA) and stays absent.
  if (RegQueryValueExA(key, name, nullptr, &type, buffer.empty() ? nullptr : buffer.data(), &size) !=
          ERROR_SUCCESS ||
      size > buffer.size()) {
    return value;
  }
  buffer.resize(size);
  value.present = true;
  value.type = type;
  value.data = std::move(buffer);
  return value;
}
