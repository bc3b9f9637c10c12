#pragma once
// The saver windows of a preview or full-screen run: one "ScrClass" window per monitor, or one
// child of the host window, and the message loop that drives them.
#include <windows.h>

#include <vector>

// One rectangle (screen coordinates) per full-screen window, the primary monitor first.
extern std::vector<RECT> monitorRects;

// Registers the class "ScrClass" for this module.
void RegisterSaverClass();

// Creates the windows (a child of parent in preview mode, else one per monitor, or three test
// monitors when simulateMonitors) and runs the message loop until the first window is gone.
void RunSaverWindows(HWND parent, bool simulateMonitors);

// The three test monitors for a primary screen screenWidth pixels wide.
std::vector<RECT> SimulatedMonitorRects(int screenWidth);
// Adds a monitor to the list: the one at the origin goes first, the others keep their order.
void AddMonitorRect(std::vector<RECT>& rects, const RECT& monitor);

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
