// A plain host window for previews: the saver is started with /p and this window's number.
#include <windows.h>

#include <string>

#include "DriverCommand.h"

namespace {

// Closing the window and the timer running out both destroy it; WM_DESTROY then posts the quit
// message that ends the loop in Host.
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_TIMER:  // the safety limit on the host's life
      DestroyWindow(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

int Host(int argc, char** argv) {
  if (argc < 5) return 2;
  const int x = static_cast<int>(ParseNumber(argv[1]));
  const int y = static_cast<int>(ParseNumber(argv[2]));
  const int width = static_cast<int>(ParseNumber(argv[3]));
  const int height = static_cast<int>(ParseNumber(argv[4]));
  // The time limit is optional and defaults to 120 seconds, so a host that is never closed still
  // ends.
  const UINT seconds = argc > 5 ? static_cast<UINT>(ParseNumber(argv[5])) : 120;

  WNDCLASSA wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = "VxHost";
  RegisterClassA(&wc);
  HWND host = CreateWindowExA(0, "VxHost", "Vornix test host", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                              nullptr, wc.hInstance, nullptr);
  if (!host) return 1;
  // SetTimer takes milliseconds: the default of 120 becomes 120000.
  SetTimer(host, 1, seconds * 1000, nullptr);
  // Printed only once the window exists and its timer is set, so whoever reads the number can use
  // it at once.
  PrintLine(std::to_string(static_cast<long long>(reinterpret_cast<LONG_PTR>(host))));

  MSG msg;
  // GetMessageA returns 0 for the quit message and -1 on an error; comparing with > 0 ends the
  // loop for both.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
TDriverCommand hostCommand("host", "X Y W H [SECONDS]   shows a host window, prints its number, runs until closed",
                           Host);

}  // namespace
