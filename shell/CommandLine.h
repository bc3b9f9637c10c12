#pragma once
// The saver's command-line grammar, kept free of side effects so that it can be tested: the two
// platform look-ups it may need are passed in.
#include <windows.h>

#include "win/SaverIdentity.h"

struct TCommandLine {
  SaverMode mode = ModeNone;
  HWND parent = nullptr;
  bool simulateMonitors = false;
};

// True when the module path names an executable (".exe" or ".EXE" anywhere in it).
bool ModuleIsExecutable(const char* modulePath);

// commandLine is the whole line, starting with the program name (as GetCommandLineA gives it).
TCommandLine ParseCommandLine(const char* commandLine, bool moduleIsExecutable,
                              HWND (*findPreviewHost)(), HWND (*foregroundWindow)());
