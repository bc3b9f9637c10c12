#pragma once
// The saver's command-line grammar as a pure function of the text: no platform call, no state.
// Where a switch asks for a window the platform must find (the preview tool, the foreground
// window), the result says so and the caller does the look-up.
#include <cstdint>

#include "input/SaverMode.h"

// Where the parent window of the chosen mode comes from.
enum class TParentSource {
  None,         // no parent: the mode takes none (or the line has no switch)
  Number,       // windowNumber, read from the line as atoi reads it (0 when there are no digits)
  PreviewHost,  // the platform's preview tool ("scrprev")
  Foreground,   // the foreground window (a bare /c)
};

struct TCommandSwitches {
  SaverMode mode = ModeNone;
  TParentSource parentSource = TParentSource::None;
  int32_t windowNumber = 0;  // only for TParentSource::Number; saturated to the 32-bit range
  bool simulateMonitors = false;
};

// True when the module path names an executable (".exe" or ".EXE" anywhere in it); null is false.
bool ModuleIsExecutable(const char* modulePath);

// commandLine is the whole NUL-terminated line, starting with the program name (as
// GetCommandLineA gives it); null reads as an empty line.
TCommandSwitches ParseCommandSwitches(const char* commandLine, bool moduleIsExecutable);
