#pragma once
// Typed values under the saver's own key, HKCU\Software\Lumasave\<saver name>. Nothing is cached:
// every call opens the key, does one thing and closes it; reads fall back to their defaults.
#include <windows.h>

#include <cstdint>
#include <string>

#include "input/StoredValue.h"

void StoreWriteRaw(const char* name, DWORD type, DWORD size, const void* data);
// The value's type and bytes, absent when it is missing or longer than limit bytes.
TStoredValue StoreReadValue(const char* name, uint32_t limit);
bool StoreReadDword(const char* name, uint32_t* destination);
void StoreWriteInt(const char* name, int32_t value);
int32_t StoreReadInt(const char* name, int32_t defaultValue);
void StoreWriteBool(const char* name, bool value);
bool StoreReadBool(const char* name, bool defaultValue);
void StoreWriteString(const char* name, const std::string& text);
// A text larger than maxStoredTextSize bytes reads as the default.
std::string StoreReadString(const char* name, const std::string& defaultValue);
