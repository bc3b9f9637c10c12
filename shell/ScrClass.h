#pragma once
// The window class "ScrClass": its registration, its window procedure, and the saver windows of a
// preview or full-screen run (one per monitor, or one child of the host window) with the message
// loop that drives them.
#include <windows.h>

#include <cstdint>

// Registers the class "ScrClass" for this module.
void RegisterSaverClass();

// Creates the windows (a child of parent in preview mode, else one per monitor, or three test
// monitors when simulateMonitors) and runs the message loop until the first window is gone.
void RunSaverWindows(HWND parent, bool simulateMonitors);

// One full-screen window at r (screen pixels) with the monitor index, owned by owner (null for
// the first window); null when it cannot be made.
HWND CreateFullScreenWindow(const RECT& r, int32_t index, HWND owner);
// Gives a saver window another monitor index (its slot 0 and its record).
void SetMonitorIndex(HWND window, int32_t index);

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
