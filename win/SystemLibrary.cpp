#include "win/SystemLibrary.h"

#include <cstring>

namespace {

#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#endif

HMODULE Kernel32() { return GetModuleHandleA("kernel32.dll"); }

// The LOAD_LIBRARY_SEARCH_ flags are understood exactly where AddDllDirectory exists (Windows 8,
// or Windows 7 and Vista with the update that added it); older systems reject them.
bool SearchFlagsSupported() { return GetProcAddress(Kernel32(), "AddDllDirectory") != nullptr; }

HMODULE LoadFromSystemDirectory(const char* name) {
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const size_t nameLength = std::strlen(name);
  if (length + 1 + nameLength >= MAX_PATH) return nullptr;
  path[length] = '\\';
  std::memcpy(path + length + 1, name, nameLength + 1);
  return LoadLibraryA(path);
}

}  // namespace

void HardenLibrarySearch() {
  // Both are looked up at run time: Windows 9x and early NT have neither.
  using TSetDllDirectory = BOOL(WINAPI*)(LPCSTR);
  using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
  if (auto setDllDirectory = LibraryFunction<TSetDllDirectory>(Kernel32(), "SetDllDirectoryA")) {
    setDllDirectory("");  // an empty string takes the current directory out of the search
  }
  if (auto setDefault = LibraryFunction<TSetDefaultDllDirectories>(Kernel32(), "SetDefaultDllDirectories")) {
    setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
}

HMODULE LoadSystemLibrary(const char* name) {
  if (!name || !*name || std::strpbrk(name, "\\/:")) return nullptr;
  if (SearchFlagsSupported()) return LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return LoadFromSystemDirectory(name);
}
