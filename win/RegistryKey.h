#pragma once
// Owns an open registry key: RegCloseKey when it goes.
#include <windows.h>

#include "win/OwnedHandle.h"

using TRegistryKey = TOwnedHandle<HKEY, &RegCloseKey>;

// Both go through platformCalls, so a test can make them fail.
// root\path opened with `access` (RegOpenKeyExA); an empty holder when it cannot be opened.
TRegistryKey OpenRegistryKey(HKEY root, const char* path, REGSAM access);
// root\path opened, or made when missing, as a lasting key with all access (RegCreateKeyExA); an
// empty holder when neither works.
TRegistryKey CreateRegistryKey(HKEY root, const char* path);
