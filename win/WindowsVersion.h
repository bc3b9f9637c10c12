#pragma once
// Which family of Windows runs the saver, as GetVersionExA reports it. Asked afresh at each call.
#include <windows.h>

// VER_PLATFORM_WIN32_NT, VER_PLATFORM_WIN32_WINDOWS (Windows 9x) or VER_PLATFORM_WIN32s; 0 when
// the system does not answer.
DWORD WindowsPlatform();

// The NT family (NT, 2000, XP and later).
inline bool IsWindowsNtFamily() { return WindowsPlatform() == VER_PLATFORM_WIN32_NT; }
// Windows 95, 98 and Me.
inline bool IsWindows9xFamily() { return WindowsPlatform() == VER_PLATFORM_WIN32_WINDOWS; }
