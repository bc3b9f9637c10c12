#pragma once
// The real registry of the test prefix: raw values, and keys put back as they were after a test.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

struct TRawValue {
  DWORD type;
  TBytes data;
  bool operator==(const TRawValue& other) const { return type == other.type && data == other.data; }
};

// Every value of a key as stored (read through the wide functions, so no text is converted).
using TKeyContents = std::map<std::wstring, TRawValue>;

bool KeyExists(const char* path);
TKeyContents ReadKey(const char* path);
// A value as the ANSI functions hand it out; false when it cannot be read.
bool ReadAnsiValue(const char* path, const char* name, TRawValue* value);
void WriteValue(const char* path, const char* name, DWORD type, const TBytes& data);
// Deletes the key with its values (it has no sub-keys in these tests).
void DeleteKey(const char* path);

TBytes Dword(int32_t value);
// The text with its terminating NUL.
TBytes Text(const std::string& text);

// Remembers a key (whether it exists, and every value) and puts it back when the object goes.
class TKeyRestorer {
 public:
  explicit TKeyRestorer(const char* path);
  ~TKeyRestorer();
  TKeyRestorer(const TKeyRestorer&) = delete;
  TKeyRestorer& operator=(const TKeyRestorer&) = delete;

 private:
  std::string path_;
  bool existed_;
  TKeyContents contents_;
};
