// The Visual page keeps no state of its own: it edits the scene that its preview window draws, so
// every change shows at once, and stores the scene's settings when the sheet applies.
#include "config/VisualPage.h"

#include <commctrl.h>

#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "settings/SettingsStore.h"
#include "settings/SpeedTable.h"
#include "settings/VisualSettings.h"
#include "shell/SaverWindow.h"

namespace {

constexpr int opaqueBox = 102;
constexpr int rotate3dBox = 103;
constexpr int hypercubeButton = 1000;
constexpr int simplexButton = 1001;
constexpr int speedSlider = 1002;
constexpr int brickButton = 1003;

constexpr int shapeHypercube = 0;
constexpr int shapeBrick = 1;
constexpr int shapeSimplex = 2;

UINT CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

BOOL OnInitDialog(HWND page) {
  // The preview window inside the monitor control has already loaded the settings.
  LoadVisualSettings();
  CheckDlgButton(page, opaqueBox, CheckState(scene.opaque));
  CheckDlgButton(page, hypercubeButton, CheckState(scene.shape == shapeHypercube));
  CheckDlgButton(page, brickButton, CheckState(scene.shape == shapeBrick));
  CheckDlgButton(page, simplexButton, CheckState(scene.shape == shapeSimplex));
  CheckDlgButton(page, rotate3dBox, CheckState(scene.rotate3d));
  SendDlgItemMessageA(page, speedSlider, TBM_SETRANGEMIN, FALSE, 0);
  SendDlgItemMessageA(page, speedSlider, TBM_SETRANGEMAX, TRUE, speedCount - 1);
  SendDlgItemMessageA(page, speedSlider, TBM_SETTICFREQ, 5, 0);
  SendDlgItemMessageA(page, speedSlider, TBM_SETPOS, TRUE, scene.speedIndex);
  return TRUE;
}

// A still preview (speed 0, no 3D rotation) draws no new frame by itself; the next tick must.
void RedrawPreviews() {
  for (const auto& window : windowList) {
    if (window) window->needsRedraw = true;
  }
}

void ChooseShape(int shape) {
  scene.shape = shape;
  SetupScene();
}

void OnClick(HWND page, int id) {
  switch (id) {
    case opaqueBox:
      scene.opaque = IsChecked(page, opaqueBox);
      RedrawPreviews();
      break;
    case rotate3dBox:
      scene.rotate3d = IsChecked(page, rotate3dBox);
      break;
    case hypercubeButton:
      ChooseShape(shapeHypercube);
      break;
    case simplexButton:
      ChooseShape(shapeSimplex);
      break;
    case brickButton:
      ChooseShape(shapeBrick);
      break;
  }
}

BOOL OnSlider(HWND page, HWND slider) {
  if (slider != GetDlgItem(page, speedSlider)) return FALSE;
  const auto position = static_cast<UINT>(SendMessageA(slider, TBM_GETPOS, 0, 0));
  if (position < static_cast<UINT>(speedCount)) {
    scene.speedIndex = static_cast<int32_t>(position);
    scene.speed = SpeedTable[position];
  }
  return TRUE;
}

BOOL OnApply(HWND page) {
  StoreWriteBool("opaque", scene.opaque);
  StoreWriteString("shape", ShapeSettingName(scene.shape));
  StoreWriteBool("3d", scene.rotate3d);
  StoreWriteInt("speed", scene.speedIndex);
  SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK VisualPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(page);
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) OnClick(page, LOWORD(wParam));
      return TRUE;
    case WM_HSCROLL:
      return OnSlider(page, reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) return OnApply(page);
      break;
  }
  return FALSE;
}
