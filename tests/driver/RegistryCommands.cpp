// Registry values of any type and any length, written and read byte for byte (the reg tool only
// handles well-formed values and shows short ones padded with whatever memory held).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DriverCommand.h"

namespace {

bool ParseHex(const char* text, std::vector<BYTE>& bytes) {
  std::string digits;
  for (const char* p = text; *p; ++p) {
    if (*p != ',' && *p != ' ') digits += *p;
  }
  if (digits == "-") digits.clear();  // no data at all
  if (digits.size() % 2) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(digits.c_str() + i, "%2x", &value) != 1) return false;
    bytes.push_back(static_cast<BYTE>(value));
  }
  return true;
}

// regset SUBKEY NAME TYPE HEX: the value under HKEY_CURRENT_USER\SUBKEY, created if needed.
int RegSet(int argc, char** argv) {
  if (argc < 5) return 2;
  std::vector<BYTE> data;
  if (!ParseHex(argv[4], data)) return 2;
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, argv[1], 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return 1;
  const LONG result = RegSetValueExA(key, argv[2], 0, static_cast<DWORD>(ParseNumber(argv[3])),
                                     data.empty() ? nullptr : data.data(), static_cast<DWORD>(data.size()));
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? 0 : 1;
}
TDriverCommand regSetCommand("regset", "SUBKEY NAME TYPE HEX|-   sets a value of HKCU exactly (type as a number)",
                             RegSet);

// regdump SUBKEY: one line per value, "name type hex", in enumeration order; exit 1 without key.
int RegDump(int argc, char** argv) {
  if (argc < 2) return 2;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, argv[1], 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 1;
  for (DWORD index = 0;; ++index) {
    char name[16384];
    DWORD nameSize = sizeof name;
    DWORD type = 0;
    DWORD dataSize = 0;
    if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS) break;
    std::vector<BYTE> data(dataSize + 1);
    nameSize = sizeof name;
    if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS)
      break;
    std::string line = std::string(name) + " " + std::to_string(type) + " ";
    char hex[3];
    for (DWORD i = 0; i < dataSize; ++i) {
      std::snprintf(hex, sizeof hex, "%02x", data[i]);
      line += hex;
    }
    PrintLine(line);
  }
  RegCloseKey(key);
  return 0;
}
TDriverCommand regDumpCommand("regdump", "SUBKEY   every value of HKCU\\SUBKEY: name, type, data in hex", RegDump);

}  // namespace
