#pragma once
// Loading the platform's optional libraries by name without letting the current directory or the
// program's own folder supply a planted copy.
#include <windows.h>

// Removes the current directory and the program's folder from the library search at start-up.
void HardenLibrarySearch();
// LoadLibraryA restricted to the system directories; null when the library is not there.
HMODULE LoadSystemLibrary(const char* name);

// GetProcAddress typed as the function the caller expects; null when the export is missing.
template <typename TFunction>
TFunction LibraryFunction(HMODULE library, const char* name) {
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
