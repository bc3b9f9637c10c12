#pragma once
#include <windows.h>

// The modal property sheet "Options for <saver name>" with its General and Visual pages.
void ShowConfigSheet(HWND parent);
