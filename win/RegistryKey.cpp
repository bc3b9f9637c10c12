/*
 * Turns the registry's status codes into an owned key or an empty holder.
 */
#include "win/RegistryKey.h"

#include "win/PlatformCalls.h"

TRegistryKey OpenRegistryKey(HKEY root, const char* path, REGSAM access) {
  TRegistryKey holder;
  // A plain variable receives the handle, which passes to the holder only on ERROR_SUCCESS.
  HKEY key = nullptr;
  if (platformCalls.regOpenKeyEx(root, path, 0, access, &key) == ERROR_SUCCESS) holder.Reset(key);
  return holder;
}

TRegistryKey CreateRegistryKey(HKEY root, const char* path) {
  TRegistryKey holder;
  HKEY key = nullptr;
  if (platformCalls.regCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                   nullptr) == ERROR_SUCCESS) {
    holder.Reset(key);
  }
  return holder;
}
