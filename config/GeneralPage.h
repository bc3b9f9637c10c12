#pragma once
// The General page: mouse sensitivity and, on the Windows 9x family, the password delay.
#include <windows.h>

#include <cstdint>

#include "input/DismissArithmetic.h"

INT_PTR CALLBACK GeneralPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
