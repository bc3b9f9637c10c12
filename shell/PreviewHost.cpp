/*
 * Looks for the tool's window by class name, starts the tool if there is none, and looks once
 * more. The caller gets the tool's first child window, not the tool itself; each failure leaves a
 * trace line and gives null.
 */
#include "shell/PreviewHost.h"

#include "win/Trace.h"

namespace {

HWND FindTool() { return FindWindowA("Scrprev", nullptr); }

// Starts the tool from the search path and waits until it takes input; false after tracing why not.
bool StartTool() {
  char commandLine[] = "Scrprev";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE,
                      CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                      &process)) {
    TraceLine("Error creating scrprev process");
    return false;
  }
  // Waits at most two seconds, since the caller searches for the tool's window right afterwards.
  // Both handles are closed before the result is judged, so each outcome releases them.
  const DWORD wait = WaitForInputIdle(process.hProcess, 2000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (wait == WAIT_TIMEOUT) {
    TraceLine("Scrprev never becomes idle");
    return false;
  }
  if (wait == WAIT_FAILED) {
    TraceLine("ScrPrev, misc error after ScrPrev execution");
    return false;
  }
  return true;
}

}  // namespace

HWND FindPreviewHost() {
  HWND tool = FindTool();
  if (!tool) {
    if (!StartTool()) return nullptr;
    tool = FindTool();
    if (!tool) {
      TraceLine("Unable to find Scrprev window");
      return nullptr;
    }
  }
  SetForegroundWindow(tool);
  HWND child = GetWindow(tool, GW_CHILD);
  if (!child) TraceLine("Couldn't find Scrprev child");
  return child;
}
