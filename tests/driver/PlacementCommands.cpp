// Moving, sizing and repainting another program's window, as a host resizing its preview area
// would, or a window uncovering it.
#include <windows.h>

#include "DriverCommand.h"

namespace {

int Move(int argc, char** argv) {
  if (argc < 6) return 2;
  HWND window = ParseWindow(argv[1]);
  const int x = static_cast<int>(ParseNumber(argv[2]));
  const int y = static_cast<int>(ParseNumber(argv[3]));
  const int w = static_cast<int>(ParseNumber(argv[4]));
  const int h = static_cast<int>(ParseNumber(argv[5]));
  return SetWindowPos(window, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE) ? 0 : 1;
}
TDriverCommand moveCommand("move", "HWND X Y W H   SetWindowPos without changing the z-order", Move);

int Invalidate(int argc, char** argv) {
  if (argc < 2) return 2;
  return InvalidateRect(ParseWindow(argv[1]), nullptr, TRUE) ? 0 : 1;
}
TDriverCommand invalidateCommand("invalidate", "HWND   the whole window must be painted again", Invalidate);

}  // namespace
