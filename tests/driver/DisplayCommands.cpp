// The display as the system sees it: changing the primary monitor's mode, telling every window
// that the displays changed, and the DPI awareness of another program's window.
#include <windows.h>

#include <cstdio>

#include "DriverCommand.h"

namespace {

int DisplayMode(int argc, char** argv) {
  if (argc < 3) return 2;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(ParseNumber(argv[1]));
  mode.dmPelsHeight = static_cast<DWORD>(ParseNumber(argv[2]));
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  const LONG result = ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr);
  char line[64];
  std::snprintf(line, sizeof line, "result=%ld", result);
  PrintLine(line);
  return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}
TDriverCommand displayModeCommand("display-mode", "W H   ChangeDisplaySettingsExA of the primary monitor",
                                  DisplayMode);

// What the system sends every top-level window after a change of the displays.
int DisplayChanged(int, char**) {
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_DISPLAYCHANGE, static_cast<WPARAM>(bits), size, SMTO_ABORTIFHUNG, 5000,
                      &ignored);
  return 0;
}
TDriverCommand displayChangedCommand("display-changed", "   sends WM_DISPLAYCHANGE to every top-level window",
                                     DisplayChanged);

// Looked up at run time: these came with Windows 10 (1607).
using TGetWindowDpiAwarenessContext = HANDLE(WINAPI*)(HWND);
using TGetAwarenessFromDpiAwarenessContext = int(WINAPI*)(HANDLE);
using TGetDpiForWindow = UINT(WINAPI*)(HWND);

int Dpi(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND window = ParseWindow(argv[1]);
  HMODULE user32 = GetModuleHandleA("user32.dll");
  auto context = reinterpret_cast<TGetWindowDpiAwarenessContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
  auto awareness = reinterpret_cast<TGetAwarenessFromDpiAwarenessContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  auto dpi = reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
  if (!context || !awareness || !dpi) return 1;
  HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  // 0 unaware, 1 system aware, 2 per-monitor aware; -1 invalid. system: this driver's own view.
  char line[96];
  std::snprintf(line, sizeof line, "awareness=%d dpi=%u system=%d", awareness(context(window)), dpi(window),
                systemDpi);
  PrintLine(line);
  return 0;
}
TDriverCommand dpiCommand("dpi", "HWND   the window's DPI awareness (0, 1, 2), its DPI and the system DPI", Dpi);

}  // namespace
