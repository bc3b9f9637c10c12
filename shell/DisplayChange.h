#pragma once
// Following a change of the displays during a full-screen run: every monitor stays covered by
// exactly one saver window at its new rectangle; windows of monitors that went away are
// destroyed, new monitors get new windows, and the first window stays the one that owns closing.
#include <windows.h>

// Called by the first window on WM_DISPLAYCHANGE (and WM_DPICHANGED). A change that cannot be
// followed (no monitor with an area) leaves every window as it is; the run goes on either way.
void FollowDisplayChange(bool simulateMonitors);

// Puts a saver window at r (screen pixels), topmost, and has it draw a whole new frame; its camera
// is set up once, for the new size where it has one.
void MoveToMonitor(HWND window, const RECT& r);
