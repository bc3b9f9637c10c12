#pragma once
// How a full-screen run ends: mouse movement beyond the threshold, a button, a key or another
// program becoming active asks the first saver window to close; it checks the password where
// one is due and destroys itself. A few keys steer the animation instead.
#include <windows.h>

#include <cstdint>

extern POINT startCursor;  // screen pixels; renewed after every password prompt and display change
extern DWORD startTicks;   // GetTickCount at the start of the run
extern bool closeRequested;

// Records startCursor and startTicks, just before the full-screen windows are made.
void RecordDismissalStart();

// The dismissal part of the "ScrClass" window procedure: input, activation, system commands,
// the cursor and WM_CLOSE. True when the message is handled, with its result in *result; false
// when it goes on to DefWindowProcA.
bool HandleDismissalMessage(HWND window, int32_t monitorIndex, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT* result);

// True when the cursor has moved further than threshold from start in x or in y.
bool MovedBeyondThreshold(POINT start, POINT now, int32_t threshold);
// Whether a window is one of this framework's saver windows (its class name starts "ScrClass").
bool IsSaverWindow(HWND window);
