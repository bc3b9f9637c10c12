#pragma once
#include <windows.h>

// The Windows 9x screen-saver password; true lets the saver close.
bool CheckSaverPassword(HWND window);
void ChangeSaverPassword(HWND parent);
