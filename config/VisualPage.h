#pragma once
// The Visual page: a control for each setting of the setting table, edited live on the shared
// scene through the one change path.
#include <windows.h>

INT_PTR CALLBACK VisualPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
