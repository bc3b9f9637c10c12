#pragma once
// The monitors of a full-screen run: one rectangle per saver window to make, the primary first.
#include <windows.h>

#include <vector>

// One rectangle (screen coordinates) per full-screen window, the primary monitor first.
extern std::vector<RECT> monitorRects;

// The monitor list as it is now (the three test monitors when simulateMonitors), primary first.
std::vector<RECT> CurrentMonitorRects(bool simulateMonitors);
// The three test monitors for a primary screen screenWidth pixels wide.
std::vector<RECT> SimulatedMonitorRects(int screenWidth);
// Adds a monitor to the list: the one at the origin goes first, the others keep their order.
void AddMonitorRect(std::vector<RECT>& rects, const RECT& monitor);
