#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "win/PlatformCalls.h"
#include "win/SaverIdentity.h"

namespace {

std::string KeyPath() { return "Software\\Lumasave\\" + saverName; }

bool OpenForReading(HKEY* key) {
  return platformCalls.regOpenKeyEx(HKEY_CURRENT_USER, KeyPath().c_str(), 0, KEY_READ, key) == ERROR_SUCCESS;
}

}  // namespace

void StoreWriteRaw(const char* name, DWORD type, DWORD size, const void* data) {
  HKEY key;
  if (platformCalls.regCreateKeyEx(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                   KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  platformCalls.regSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}

bool StoreReadDword(const char* name, uint32_t* destination) {
  HKEY key;
  if (!OpenForReading(&key)) return false;
  // Read into a cleared word so that a value shorter than 4 bytes leaves no stale high bytes.
  uint32_t value = 0;
  DWORD size = sizeof value;
  const bool read =
      RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (read && destination) *destination = value;
  return read;
}

void StoreWriteInt(const char* name, int32_t value) { StoreWriteRaw(name, REG_DWORD, sizeof value, &value); }

int32_t StoreReadInt(const char* name, int32_t defaultValue) {
  uint32_t value = 0;
  if (!StoreReadDword(name, &value)) return defaultValue;
  return static_cast<int32_t>(value);
}

void StoreWriteBool(const char* name, bool value) { StoreWriteInt(name, value ? 1 : 0); }

bool StoreReadBool(const char* name, bool defaultValue) { return StoreReadInt(name, defaultValue ? 1 : 0) != 0; }

void StoreWriteString(const char* name, const std::string& text) {
  StoreWriteRaw(name, REG_SZ, static_cast<DWORD>(text.size() + 1), text.c_str());
}

std::string StoreReadString(const char* name, const std::string& defaultValue) {
  HKEY key;
  if (!OpenForReading(&key)) return defaultValue;
  DWORD size = 0;
  if (RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    RegCloseKey(key);
    return defaultValue;
  }
  std::vector<char> buffer(size);
  const bool read = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()),
                                     &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!read) return defaultValue;
  const size_t length = std::min<size_t>(size, buffer.size());
  if (length == 0) return std::string();
  const void* nul = std::memchr(buffer.data(), '\0', length);
  return std::string(buffer.data(), nul ? static_cast<const char*>(nul) - buffer.data() : length);
}
