#pragma once
#include <windows.h>

// The dialog procedure of the template "DLG_ABOUT": the saver's name and the home-page link.
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
