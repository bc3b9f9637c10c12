#include "settings/SettingsStore.h"

#include "settings/RegistryValue.h"
#include "win/PlatformCalls.h"
#include "win/SaverIdentity.h"

namespace {

std::string KeyPath() { return "Software\\Lumasave\\" + saverName; }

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

TStoredValue StoreReadValue(const char* name, uint32_t limit) {
  HKEY key;
  if (platformCalls.regOpenKeyEx(HKEY_CURRENT_USER, KeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return {};
  TStoredValue value = QueryStoredValue(key, name, limit);
  RegCloseKey(key);
  return value;
}

bool StoreReadDword(const char* name, uint32_t* destination) {
  const std::optional<uint32_t> word = StoredWord(StoreReadValue(name, storedWordSize));
  if (word && destination) *destination = *word;
  return word.has_value();
}

void StoreWriteInt(const char* name, int32_t value) { StoreWriteRaw(name, REG_DWORD, sizeof value, &value); }

int32_t StoreReadInt(const char* name, int32_t defaultValue) {
  return DecodeStoredInt(StoreReadValue(name, storedWordSize), defaultValue);
}

void StoreWriteBool(const char* name, bool value) { StoreWriteInt(name, value ? 1 : 0); }

bool StoreReadBool(const char* name, bool defaultValue) {
  return DecodeStoredBool(StoreReadValue(name, storedWordSize), defaultValue);
}

void StoreWriteString(const char* name, const std::string& text) {
  StoreWriteRaw(name, REG_SZ, static_cast<DWORD>(text.size() + 1), text.c_str());
}

std::string StoreReadString(const char* name, const std::string& defaultValue) {
  return DecodeStoredString(StoreReadValue(name, maxStoredTextSize), defaultValue);
}
