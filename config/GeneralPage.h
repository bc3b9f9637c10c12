#pragma once
// The General page: mouse sensitivity and, on the Windows 9x family, the password delay.
#include <windows.h>

#include <cstdint>

INT_PTR CALLBACK GeneralPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The number shown for a delay in seconds: whole minutes when the unit index is 1.
int32_t ShownPasswordDelay(int32_t delaySeconds, int32_t unitIndex);
// The delay in seconds for the typed text: a decimal number as atoi reads it (0 when it is none),
// in minutes when the unit index is 1. Numbers too large for 32 bits give the largest delay.
int32_t TypedPasswordDelay(const char* text, int32_t unitIndex);
