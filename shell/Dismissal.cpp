#include "shell/Dismissal.h"

#include <cstring>

#include "resources/resource.h"
#include "scene/WindowRecord.h"
#include "input/SteeringKeys.h"
#include "settings/DismissSettings.h"
#include "shell/Password.h"
#include "shell/Win32WindowRecord.h"
#include "win/SaverIdentity.h"
#include "win/Trace.h"

POINT startCursor = {0, 0};
DWORD startTicks = 0;
bool closeRequested = false;

namespace {

bool FullScreen() { return saverMode == ModeFullScreen; }

// Gates mouse, button, key and activation handling, so that using the password prompt does not
// itself count as a request to close.
bool InputFree() { return FullScreen() && !passwordPromptOpen; }

// Secondary monitors send their close requests to the first window, which alone acts on them.
HWND CloseTarget(HWND window, int32_t monitorIndex) {
  // Index 0 is the first window and -1 a preview child; both are their own target.
  if (monitorIndex <= 0) return window;
  if (windowList.empty() || !windowList[0]) return nullptr;
  auto* first = dynamic_cast<TWinSaverWindow*>(windowList[0].get());
  return first ? first->hwnd : nullptr;
}

LRESULT RequestClose(HWND window, int32_t monitorIndex, const char* trace) {
  TraceLine(trace);
  // Set before posting, because OnClose ignores a full-screen WM_CLOSE until a request has been
  // made. Posting lets the current message finish before the close is handled.
  closeRequested = true;
  if (HWND target = CloseTarget(window, monitorIndex)) PostMessageA(target, WM_CLOSE, 0, 0);
  return 0;
}

LRESULT OnMouseMove(HWND window, int32_t monitorIndex) {
  if (!InputFree()) return 0;
  POINT now{};
  GetCursorPos(&now);
  if (MovedBeyondThreshold(startCursor, now, mouseThreshold))
    return RequestClose(window, monitorIndex, "WM_MOUSEMOVE: gone beyond threshold, sending close");
  return 0;
}

bool OnKeyDown(HWND window, int32_t monitorIndex, WPARAM key, LRESULT* result) {
  if (ApplySteeringKey(key)) return false;
  *result = RequestClose(window, monitorIndex, "WM_KEYDOWN: sending close");
  return true;
}

bool IsDeactivation(UINT message, WPARAM wParam, LPARAM lParam) {
  // The low word is zero when the window is being deactivated; activation is of no interest.
  if (LOWORD(wParam) != 0) return false;
  // WM_ACTIVATEAPP carries a thread identifier, never a window.
  if (message == WM_ACTIVATEAPP) return true;
  // Focus passing between saver windows does not end the run. A null handle has no class name, so
  // it counts as leaving the saver.
  return !IsSaverWindow(reinterpret_cast<HWND>(lParam));
}

bool OnSysCommand(WPARAM command) {
  // The system uses the low four bits of the command internally, so they are masked off before
  // comparing.
  switch (command & 0xFFF0) {
    case SC_SCREENSAVE:
      TraceLine("WM_SYSCOMMAND: gobbling up a SC_SCREENSAVE to stop a new saver from running.");
      return true;
    case SC_CLOSE:
      TraceLine("WM_SYSCOMMAND: gobbling up a SC_CLOSE");
      return true;
    default:
      return false;
  }
}

void OnSetCursor() { SetCursor(InputFree() ? nullptr : LoadCursorA(nullptr, IDC_ARROW)); }

// True lets the first window close: no password is due yet, or the user gave it.
bool PasswordAllowsClose(HWND window) {
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 gives
  // 0x200, or 512 ms.
  if (!PasswordDue(GetTickCount() - startTicks, passwordDelay)) return true;
  // Must be set before the cursor message, since OnSetCursor shows the arrow only while input is
  // not free; clearing it before the second message hides the cursor again.
  passwordPromptOpen = true;
  SendMessageA(window, WM_SETCURSOR, 0, 0);
  const bool ok = CheckSaverPassword(window);
  passwordPromptOpen = false;
  SendMessageA(window, WM_SETCURSOR, 0, 0);
  // Movement made during the prompt would otherwise be measured from the old point and could
  // request another close at once.
  GetCursorPos(&startCursor);
  if (!ok) TraceLine("WM_CLOSE: but failed password, so doing nothing");
  return ok;
}

void OnClose(HWND window, int32_t monitorIndex) {
  // Secondary windows swallow WM_CLOSE; closing is left to the first window.
  if (monitorIndex > 0) return;
  if (monitorIndex < 0) {
    DestroyWindow(window);
    return;
  }
  // Stops closes that no dismissal asked for, and a second prompt while one is open.
  if (!closeRequested || passwordPromptOpen) return;
  TraceLine("WM_CLOSE: maybe we need a password");
  if (!PasswordAllowsClose(window)) return;
  TraceLine("WM_CLOSE: doing a DestroyWindow");
  DestroyWindow(window);
}

}  // namespace

void RecordDismissalStart() {
  GetCursorPos(&startCursor);
  startTicks = GetTickCount();
}

bool MovedBeyondThreshold(POINT start, POINT now, int32_t threshold) {
  return MovedBeyond(start.x, start.y, now.x, now.y, threshold);
}

bool IsSaverWindow(HWND window) {
  char name[100] = "";
  if (GetClassNameA(window, name, sizeof name) == 0) return false;
  // Leaving out the terminator makes this a prefix match, so class names with a suffix count too.
  return std::strncmp(name, SAVER_WINDOW_CLASS, sizeof SAVER_WINDOW_CLASS - 1) == 0;
}

bool HandleDismissalMessage(HWND window, int32_t monitorIndex, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_MOUSEMOVE:
      *result = OnMouseMove(window, monitorIndex);
      // Mouse moves are reported as handled even when they are ignored or too small to matter.
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (!InputFree()) return false;
      *result = RequestClose(window, monitorIndex, "WM_BUTTONDOWN: sending close");
      return true;
    case WM_KEYDOWN:
      if (!InputFree()) return false;
      return OnKeyDown(window, monitorIndex, wParam, result);
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
      if (!InputFree() || !IsDeactivation(message, wParam, lParam)) return false;
      *result = RequestClose(window, monitorIndex, "WM_ACTIVATE: about to inactive window, so sending close");
      return true;
    case WM_SYSCOMMAND:
      return FullScreen() && OnSysCommand(wParam);
    case WM_SETCURSOR:
      OnSetCursor();
      return true;
    case WM_CLOSE:
      OnClose(window, monitorIndex);
      return true;
    default:
      return false;
  }
}
