#include "win/RegistryKey.h"

TRegistryKey OpenRegistryKey(HKEY root, const char* path, REGSAM access) {
  TRegistryKey holder;
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, access, &key) == ERROR_SUCCESS) holder.Reset(key);
  return holder;
}

TRegistryKey CreateRegistryKey(HKEY root, const char* path) {
  TRegistryKey holder;
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
      ERROR_SUCCESS) {
    holder.Reset(key);
  }
  return holder;
}
