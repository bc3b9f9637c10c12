/*
 * Turns typed settings into registry values and back. Writes funnel into StoreWriteRaw and reads
 * into StoreReadValue, whose result a decoder checks or replaces by the default. The path is built
 * from saverName at each call, so the name must be loaded before the first one.
 */
#include "settings/SettingsStore.h"

#include "settings/RegistryValue.h"
#include "win/PlatformCalls.h"
#include "win/RegistryKey.h"
#include "win/SaverIdentity.h"

namespace {

std::string KeyPath() { return "Software\\Lumasave\\" + saverName; }

}  // namespace

void StoreWriteRaw(const char* name, DWORD type, DWORD size, const void* data) {
  const TRegistryKey key = CreateRegistryKey(HKEY_CURRENT_USER, KeyPath().c_str());
  // Without a key the write is dropped silently; the caller gets no report.
  if (key) platformCalls.regSetValueEx(key.get(), name, 0, type, static_cast<const BYTE*>(data), size);
}

TStoredValue StoreReadValue(const char* name, uint32_t limit) {
  const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, KeyPath().c_str(), KEY_READ);
  if (!key) return {};
  return QueryStoredValue(key.get(), name, limit);
}

bool StoreReadDword(const char* name, uint32_t* destination) {
  const std::optional<uint32_t> word = StoredWord(StoreReadValue(name, storedWordSize));
  // An absent value leaves the destination untouched, and a null destination merely tests whether
  // a word is stored.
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
  // The size counts the terminating null, as REG_SZ data should: "abc" is stored as 4 bytes.
  StoreWriteRaw(name, REG_SZ, static_cast<DWORD>(text.size() + 1), text.c_str());
}

std::string StoreReadString(const char* name, const std::string& defaultValue) {
  return DecodeStoredString(StoreReadValue(name, maxStoredTextSize), defaultValue);
}
