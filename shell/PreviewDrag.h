#pragma once
// Turning the shape by hand in the settings' own preview (the monitor picture of the Visual
// page), the one saver window that belongs to the user: the left button turns it in 4D, the
// right one (or the left with Shift) in 3D. Full screen and in the host's preview the mouse keeps
// its part in dismissal, or none.
#include <windows.h>

// Handles the preview's button and pointer messages while the sheet is shown; false for every
// other message and mode.
bool HandlePreviewDrag(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
