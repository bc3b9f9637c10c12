/*
 * Reads, writes and restores registry keys under the current user for the settings tests. ReadKey
 * takes a snapshot of a key's values by wide name, and TKeyRestorer keeps one from its
 * construction and brings the key back to it when destroyed. A missing key and a key without
 * values both give an empty snapshot, so the restorer also records whether the key existed. The
 * byte builders make data in the form the registry stores.
 */
#include "RegistryTestSupport.h"

#include "win/RegistryKey.h"

namespace {

// Each char becomes one wide character with no code page applied, so this is right for ASCII paths
// only.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The wide-name forms of OpenRegistryKey and CreateRegistryKey, for names beyond ASCII.
TRegistryKey OpenWide(const std::string& path) {
  // The holder takes the handle over only on success; otherwise it stays empty and tests as false.
  TRegistryKey holder;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) holder.Reset(key);
  return holder;
}

TRegistryKey CreateWide(const std::string& path) {
  TRegistryKey holder;
  HKEY key = nullptr;
  // This opens the key if it exists and creates it if not.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    holder.Reset(key);
  }
  return holder;
}

}  // namespace

bool KeyExists(const char* path) {
  return static_cast<bool>(OpenRegistryKey(HKEY_CURRENT_USER, path, KEY_READ));
}

TKeyContents ReadKey(const char* path) {
  TKeyContents contents;
  const TRegistryKey key = OpenWide(path);
  if (!key) return contents;
  for (DWORD index = 0;; ++index) {
    // Value names can have up to 16383 characters, and the buffer adds room for the closing zero.
    wchar_t name[16384];
    DWORD nameLength = 16384;
    DWORD type = 0;
    DWORD size = 0;
    // The first call passes no data buffer and learns only the type and size. Its failure,
    // normally because no values are left, ends the loop.
    if (RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    TRawValue value{type, TBytes(size)};
    // The first call replaced the buffer length with the name's length, which leaves no room for
    // the closing zero, so it is set back before the second call.
    nameLength = 16384;
    RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, value.data.data(), &size);
    value.data.resize(size);
    contents[std::wstring(name, nameLength)] = value;
  }
  return contents;
}

bool ReadAnsiValue(const char* path, const char* name, TRawValue* value) {
  const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, path, KEY_READ);
  if (!key) return false;
  DWORD size = 0;
  bool read = RegQueryValueExA(key.get(), name, nullptr, &value->type, nullptr, &size) == ERROR_SUCCESS;
  if (read) {
    // The spare byte keeps the pointer from being null for an empty value, as a null pointer would
    // only ask for the size again. The resize below takes it off.
    value->data.assign(size + 1, 0);
    read = RegQueryValueExA(key.get(), name, nullptr, &value->type, value->data.data(), &size) == ERROR_SUCCESS;
    value->data.resize(size);
  }
  return read;
}

void WriteValue(const char* path, const char* name, DWORD type, const TBytes& data) {
  const TRegistryKey key = CreateRegistryKey(HKEY_CURRENT_USER, path);
  if (key) RegSetValueExA(key.get(), name, 0, type, data.data(), static_cast<DWORD>(data.size()));
}

// A key with sub-keys stays in place and no error is reported, so a caller that needs it gone
// checks with KeyExists.
void DeleteKey(const char* path) { RegDeleteKeyA(HKEY_CURRENT_USER, path); }

TBytes Dword(int32_t value) {
  // Low byte first: -20 is 0xFFFFFFEC and becomes EC FF FF FF.
  const uint32_t bits = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 24)};
}

TBytes Text(const std::string& text) {
  TBytes bytes(text.begin(), text.end());
  // The closing zero is part of the stored data, so "60" takes three bytes.
  bytes.push_back(0);
  return bytes;
}

TKeyRestorer::TKeyRestorer(const char* path)
    : path_(path), existed_(KeyExists(path)), contents_(ReadKey(path)) {}

TKeyRestorer::~TKeyRestorer() {
  // A key that was missing at the start is removed along with whatever the test wrote into it.
  if (!existed_) {
    DeleteKey(path_.c_str());
    return;
  }
  const TRegistryKey key = CreateWide(path_);
  if (!key) return;
  // ReadKey has finished its list before the loop starts, so deleting values cannot shift the
  // index of a running enumeration.
  for (const auto& [name, value] : ReadKey(path_.c_str())) {
    if (!contents_.count(name)) RegDeleteValueW(key.get(), name.c_str());
  }
  // Writing back each recorded value covers both the changed and the deleted ones.
  for (const auto& [name, value] : contents_) {
    RegSetValueExW(key.get(), name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
  }
}
