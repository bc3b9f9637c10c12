#pragma once
// The saver windows of a preview or full-screen run: one "ScrClass" window per monitor, or one
// child of the host window, and the message loop that drives them.
#include <windows.h>

#include <cstdint>
#include <vector>

// One rectangle (screen coordinates) per full-screen window, the primary monitor first.
extern std::vector<RECT> monitorRects;

// Registers the class "ScrClass" for this module.
void RegisterSaverClass();

// Creates the windows (a child of parent in preview mode, else one per monitor, or three test
// monitors when simulateMonitors) and runs the message loop until the first window is gone.
void RunSaverWindows(HWND parent, bool simulateMonitors);

// The monitor list as it is now (the three test monitors when simulateMonitors), primary first.
std::vector<RECT> CurrentMonitorRects(bool simulateMonitors);
// One full-screen window at r (screen pixels) with the monitor index, owned by owner (null for
// the first window); null when it cannot be made.
HWND CreateFullScreenWindow(const RECT& r, int32_t index, HWND owner);
// Gives a saver window another monitor index (its slot 0 and its record).
void SetMonitorIndex(HWND window, int32_t index);

// The three test monitors for a primary screen screenWidth pixels wide.
std::vector<RECT> SimulatedMonitorRects(int screenWidth);
// Adds a monitor to the list: the one at the origin goes first, the others keep their order.
void AddMonitorRect(std::vector<RECT>& rects, const RECT& monitor);

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
