#pragma once
#include <windows.h>

// Registers "ScrMonitor", the monitor picture that hosts a live preview.
void RegisterMonitorClass();
// The process-wide monitor picture, loaded on first use; ShowConfigSheet deletes it afterwards.
void DeleteMonitorPicture();
// The picture currently loaded, or null.
HBITMAP LoadedMonitorPicture();

// Asks a monitor control for its screen area: lParam points to the RECT to fill.
constexpr UINT monitorGetScreenArea = WM_APP;
// The screen glass of the 184 x 170 picture, scaled to a client of width x height pixels.
RECT MonitorScreenArea(int width, int height);
