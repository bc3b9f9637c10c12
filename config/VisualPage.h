#pragma once
// The Visual page: shape, opaque faces, 3D rotation and speed, edited live on the shared scene.
#include <windows.h>

INT_PTR CALLBACK VisualPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
