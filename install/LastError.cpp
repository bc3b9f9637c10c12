#include <windows.h>

#include <string>

#include "install/Install.h"

std::string FormatLastError() {
  const DWORD code = GetLastError();
  char* buffer = nullptr;
  // Without IGNORE_INSERTS a system text with %1 in it would read arguments that were never given.
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text;
  if (length && buffer) text.assign(buffer, length);
  if (buffer) LocalFree(buffer);
  return text;
}
