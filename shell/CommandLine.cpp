/*
 * Converts the parsed switches into a mode and a parent window, calling a window look-up only when
 * the parsed source asks for it.
 */
#include "shell/CommandLine.h"

#include <cstdint>

namespace {

// A caller may pass null for a look-up; the parent is then null as well.
HWND LookUp(HWND (*lookUp)()) { return lookUp ? lookUp() : nullptr; }

}  // namespace

TCommandLine ParseCommandLine(const char* commandLine, bool moduleIsExecutable,
                              HWND (*findPreviewHost)(), HWND (*foregroundWindow)()) {
  const TCommandSwitches switches = ParseCommandSwitches(commandLine, moduleIsExecutable);
  TCommandLine result;
  result.mode = switches.mode;
  result.simulateMonitors = switches.simulateMonitors;
  switch (switches.parentSource) {
    case TParentSource::Number:
      // Going through intptr_t gives the number the width of a pointer before it becomes a handle.
      result.parent = reinterpret_cast<HWND>(static_cast<intptr_t>(switches.windowNumber));
      break;
    case TParentSource::PreviewHost:
      result.parent = LookUp(findPreviewHost);
      break;
    case TParentSource::Foreground:
      result.parent = LookUp(foregroundWindow);
      break;
    case TParentSource::None:
      break;
  }
  return result;
}
