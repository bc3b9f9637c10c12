// The Visual page keeps no state of its own: it edits the scene that its preview window draws, so
// every change shows at once, and stores the scene's settings when the sheet applies.
#include "config/VisualPage.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "config/ShapeFileDialog.h"
#include "input/SettingChange.h"
#include "input/ShapeFileLoad.h"
#include "input/SettingTable.h"
#include "resources/resource.h"
#include "scene/FileShape.h"
#include "scene/Scene.h"
#include "scene/ShapeTable.h"
#include "scene/ShapeTour.h"
#include "scene/WindowRecord.h"
#include "settings/VisualSettings.h"

namespace {

// Each shape's radio button, by shape number; each shows its row's label.
constexpr int shapeButtons[] = {IDC_HYPERCUBE, IDC_BRICK, IDC_SIMPLEX, IDC_16CELL, IDC_24CELL, IDC_600CELL, IDC_120CELL};
static_assert(std::size(shapeButtons) == shapeCount, "a radio button on the Visual page for every shape");

constexpr const TSettingRow& shapeRow = SettingRow("shape");
constexpr const TSettingRow& speedRow = SettingRow("speed");
constexpr const TSettingRow& tourRow = SettingRow("tour");

// The page's check boxes, each showing its row's value (a Choice's: checked for its second word).
struct TSettingBox {
  int id;
  const TSettingRow& row;
};
constexpr TSettingBox settingBoxes[] = {
    {IDC_OPAQUE, SettingRow("opaque")},
    {IDC_ROTATE3D, SettingRow("3d")},
    {IDC_TRANSPARENT, SettingRow("transparent")},
    {IDC_DEPTH_COLOURS, SettingRow("colours")},
    {IDC_KEEP_PROPORTIONS, SettingRow("proportions")},
    {IDC_PARALLEL4D, SettingRow("parallel4d")},
    {IDC_PARALLEL3D, SettingRow("parallel3d")},
    {IDC_SCALED_LINES, SettingRow("lineweight")},
    {IDC_SMOOTH, SettingRow("smooth")},
};

// The page's menus, each item a value of its row, from its least, shown by the value's label.
struct TSettingList {
  int id;
  const TSettingRow& row;
};
constexpr TSettingList settingLists[] = {
    {IDC_MOTION, SettingRow("motion")},
    {IDC_STEREO, SettingRow("stereo")},
};

UINT CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void ShowShapeFile(HWND page) {
  const std::string& path = ShapeFilePath();
  SetDlgItemTextA(page, IDC_SHAPE_FILE_NAME, path.empty() ? "none: the shape chosen above" : path.c_str());
}

BOOL OnInitDialog(HWND page) {
  // The preview window inside the monitor control has already loaded the settings.
  LoadVisualSettings();
  for (int shape = 0; shape < shapeCount; ++shape) {
    SetDlgItemTextA(page, shapeButtons[shape], shapeTable[shape].label);
    CheckDlgButton(page, shapeButtons[shape], CheckState(scene.shape == shape));
  }
  for (const TSettingBox& box : settingBoxes) CheckDlgButton(page, box.id, CheckState(SettingValue(box.row, scene) != 0));
  for (const TSettingList& list : settingLists) {
    for (int32_t v = list.row.minValue; v <= list.row.maxValue; ++v) {
      // The label starts a line here: its first letter a capital.
      char text[64];
      lstrcpynA(text, list.row.words[v - list.row.minValue].label, sizeof text);
      if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
      SendDlgItemMessageA(page, list.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SendDlgItemMessageA(page, list.id, CB_SETCURSEL, SettingValue(list.row, scene) - list.row.minValue, 0);
  }
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETRANGEMIN, FALSE, speedRow.minValue);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETRANGEMAX, TRUE, speedRow.maxValue);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETTICFREQ, 5, 0);
  SendDlgItemMessageA(page, IDC_SPEED, TBM_SETPOS, TRUE, scene.speedIndex);
  SendDlgItemMessageA(page, IDC_TOUR_UPDOWN, UDM_SETRANGE, 0, MAKELPARAM(tourRow.maxValue, tourRow.minValue));
  SetDlgItemInt(page, IDC_TOUR_EDIT, static_cast<UINT>(scene.tourMinutes), FALSE);
  ShowShapeFile(page);
  return TRUE;
}

// The minutes as typed, once they are a number in the tour's range.
void OnTourEdit(HWND page) {
  BOOL number = FALSE;
  const UINT minutes = GetDlgItemInt(page, IDC_TOUR_EDIT, &number, FALSE);
  if (number && minutes <= static_cast<UINT>(tourRow.maxValue) && static_cast<int32_t>(minutes) != scene.tourMinutes) {
    ChangeSetting(tourRow, static_cast<int32_t>(minutes));
  }
}

// A file chosen that makes no shape is said so, and the one before it stays.
void OnShapeFileButton(HWND page) {
  std::string path = ShapeFilePath();
  if (!AskForShapeFile(page, path)) return;
  EndShapeTour();
  const std::string problem = SetupSceneWithShapeFile(path);
  if (problem.empty()) {
    ShapeFilePath() = path;
  } else {
    SetupSceneWithShapeFile(ShapeFilePath());
  }
  WakeWindows();
  ShowShapeFile(page);
  if (!problem.empty()) ShowShapeFileProblem(page, problem);
}

// Every change goes through the one change path, which shows it in the preview at once; a click
// on the shape already chosen builds it again.
void OnClick(HWND page, int id) {
  for (const TSettingBox& box : settingBoxes) {
    if (box.id == id) return ChangeSetting(box.row, IsChecked(page, id) ? 1 : 0);
  }
  if (id == IDC_SHAPE_FILE) return OnShapeFileButton(page);
  const int* button = std::find(std::begin(shapeButtons), std::end(shapeButtons), id);
  if (button == std::end(shapeButtons)) return;
  // A shape of the table takes the place of the file's.
  ShapeFilePath().clear();
  SetFileShape({}, "");
  ShowShapeFile(page);
  ChangeSetting(shapeRow, static_cast<int32_t>(button - shapeButtons));
}

// A menu's new selection, through the same change path.
void OnSelection(HWND page, int id) {
  for (const TSettingList& list : settingLists) {
    if (list.id != id) continue;
    const auto index = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
    if (index >= 0 && index <= list.row.maxValue - list.row.minValue) {
      ChangeSetting(list.row, list.row.minValue + static_cast<int32_t>(index));
    }
  }
}

// The slider sets a forward speed whatever the direction.
BOOL OnSlider(HWND page, HWND slider) {
  if (slider != GetDlgItem(page, IDC_SPEED)) return FALSE;
  const auto position = static_cast<UINT>(SendMessageA(slider, TBM_GETPOS, 0, 0));
  if (position >= static_cast<UINT>(speedRow.minValue) && position <= static_cast<UINT>(speedRow.maxValue)) {
    ChangeSetting(speedRow, static_cast<int32_t>(position), TSpeedDirection::Forward);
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
      if (HIWORD(wParam) == BN_CLICKED) OnClick(page, LOWORD(wParam));
      if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_TOUR_EDIT) OnTourEdit(page);
      if (HIWORD(wParam) == CBN_SELCHANGE) OnSelection(page, LOWORD(wParam));
      return TRUE;
    case WM_HSCROLL:
      return OnSlider(page, reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) return OnApply(page);
      break;
  }
  return FALSE;
}
