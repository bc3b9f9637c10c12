#pragma once
// Owns a loaded library (from LoadLibraryA or LoadSystemLibrary): FreeLibrary when it goes.
#include <windows.h>

#include "win/OwnedHandle.h"

using TLibraryHandle = TOwnedHandle<HMODULE, &FreeLibrary>;
