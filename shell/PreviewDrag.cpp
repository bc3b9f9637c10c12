#include "shell/PreviewDrag.h"

#include <windowsx.h>

#include "input/SaverMode.h"
#include "scene/HandTurn.h"
#include "win/SaverIdentity.h"

namespace {

THandDrag drag;  // of the one preview window of the sheet

void Press(HWND window, LPARAM lParam, bool turn3d) {
  if (drag.Active()) return;
  SetCapture(window);  // the drag goes on outside the picture
  drag.Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), turn3d);
}

void Release() {
  if (!drag.Active()) return;
  drag.Release();
  if (GetCapture()) ReleaseCapture();
}

}  // namespace

bool HandlePreviewDrag(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (saverMode != ModeConfigure) return false;
  switch (message) {
    case WM_LBUTTONDOWN:
      Press(window, lParam, (wParam & MK_SHIFT) != 0);
      return true;
    case WM_RBUTTONDOWN:
      Press(window, lParam, true);
      return true;
    case WM_MOUSEMOVE:
      drag.Move(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      Release();
      return true;
    case WM_CAPTURECHANGED:
      // Taken away (another window, a dialog): the drag ends where it is.
      if (drag.Active()) drag.Release();
      return true;
    default:
      return false;
  }
}
