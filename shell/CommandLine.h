#pragma once
// The saver's command line with its window look-ups done: the grammar itself is portable
// (input/CommandGrammar.h); the two platform look-ups it may need are passed in.
#include <windows.h>

#include "input/CommandGrammar.h"
#include "win/SaverIdentity.h"

struct TCommandLine {
  SaverMode mode = ModeNone;
  HWND parent = nullptr;
  bool simulateMonitors = false;
};

// commandLine is the whole line, starting with the program name (as GetCommandLineA gives it).
TCommandLine ParseCommandLine(const char* commandLine, bool moduleIsExecutable,
                              HWND (*findPreviewHost)(), HWND (*foregroundWindow)());
