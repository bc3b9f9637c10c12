// The Visual page keeps no state of its own: it edits the scene that its preview window draws, so
// every change shows at once, and stores the scene's settings when the sheet applies.
#include "config/VisualPage.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "input/SettingTable.h"
#include "resources/resource.h"
#include "scene/WindowRecord.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTable.h"
#include "settings/VisualSettings.h"

namespace {

// Each shape's radio button, by shape number; each shows its row's label.
constexpr int shapeButtons[] = {IDC_HYPERCUBE, IDC_BRICK, IDC_SIMPLEX, IDC_16CELL, IDC_24CELL, IDC_600CELL, IDC_120CELL};
static_assert(std::size(shapeButtons) == shapeCount, "a radio button on the Visual page for every shape");

constexpr const TSettingRow& speedRow = SettingRow("speed");

// The check boxes of the ways of looking, each the on value of its row's field.
struct TLookBox {
  int id;
  bool TVisualSettings::*field;
};
constexpr TLookBox lookBoxes[] = {
    {IDC_TRANSPARENT, &TVisualSettings::seeThrough},    {IDC_DEPTH_COLOURS, &TVisualSettings::depthColours},
    {IDC_KEEP_PROPORTIONS, &TVisualSettings::keepProportions}, {IDC_PARALLEL4D, &TVisualSettings::parallel4d},
    {IDC_PARALLEL3D, &TVisualSettings::parallel3d},     {IDC_SCALED_LINES, &TVisualSettings::scaledLines},
    {IDC_SECTION, &TVisualSettings::section},           {IDC_STEREOGRAPHIC, &TVisualSettings::stereographic},
};

UINT CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

BOOL OnInitDialog(HWND page) {
  // The preview window inside the monitor control has already loaded the settings.
  LoadVisualSettings();
  CheckDlgButton(page, IDC_OPAQUE, CheckState(scene.opaque));
  for (int shape = 0; shape < shapeCount; ++shape) {
    SetDlgItemTextA(page, shapeButtons[shape], shapeTable[shape].label);
    CheckDlgButton(page, shapeButtons[shape], CheckState(scene.shape == shape));
  }
  CheckDlgButton(page, IDC_ROTATE3D, CheckState(scene.rotate3d));
  for (const TLookBox& box : lookBoxes) CheckDlgButton(page, box.id, CheckState(scene.*box.field));
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETRANGEMIN, FALSE, speedRow.minValue);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETRANGEMAX, TRUE, speedRow.maxValue);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETTICFREQ, 5, 0);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETPOS, TRUE, scene.speedIndex);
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

// A new way of looking, the proportions and pens too: the preview's camera is set up again and
// draws it at once.
bool OnLookBox(HWND page, int id) {
  for (const TLookBox& box : lookBoxes) {
    if (box.id != id) continue;
    scene.*box.field = IsChecked(page, id);
    for (const auto& window : windowList) {
      if (window) SetUpWindowCamera(*window);
    }
    return true;
  }
  return false;
}

void OnClick(HWND page, int id) {
  if (OnLookBox(page, id)) return;
  const int* button = std::find(std::begin(shapeButtons), std::end(shapeButtons), id);
  if (button != std::end(shapeButtons)) return ChooseShape(static_cast<int>(button - shapeButtons));
  switch (id) {
    case IDC_OPAQUE:
      scene.opaque = IsChecked(page, IDC_OPAQUE);
      RedrawPreviews();
      break;
    case IDC_ROTATE3D:
      scene.rotate3d = IsChecked(page, IDC_ROTATE3D);
      break;
  }
}

BOOL OnSlider(HWND page, HWND slider) {
  if (slider != GetDlgItem(page, IDC_SPEED)) return FALSE;
  const auto position = static_cast<UINT>(SendMessageA(slider, TBM_GETPOS, 0, 0));
  if (position >= static_cast<UINT>(speedRow.minValue) && position <= static_cast<UINT>(speedRow.maxValue)) {
    SetSetting(speedRow, static_cast<int32_t>(position), scene);
  }
  return TRUE;
}

BOOL OnApply(HWND page) {
  WriteVisualSettings();
  SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK VisualPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(page);
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        OnClick(page, LOWORD(wParam));
        WakeWindows();
      }
      return TRUE;
    case WM_HSCROLL:
      WakeWindows();
      return OnSlider(page, reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) return OnApply(page);
      break;
  }
  return FALSE;
}
