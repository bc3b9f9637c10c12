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

// The radio buttons of the seed's shapes, by shape number, each showing its row's label; every
// shape, these too, is in the drop-down list below them, under its family's heading.
constexpr int shapeButtons[] = {IDC_HYPERCUBE, IDC_BRICK, IDC_SIMPLEX, IDC_16CELL, IDC_24CELL, IDC_600CELL, IDC_120CELL};
static_assert(std::size(shapeButtons) == seedShapeCount, "a radio button on the Visual page for each seed shape");
constexpr LPARAM headingItem = shapeCount;  // the item data of a family's heading in the list

constexpr const TSettingRow& shapeRow = SettingRow("shape");
constexpr const TSettingRow& speedRow = SettingRow("speed");
constexpr const TSettingRow& tourRow = SettingRow("tour");

// A control of the page and the setting it shows.
struct TSettingControl {
  int id;
  const TSettingRow& row;
};

// The page's check boxes, each showing its row's value (a Choice's: checked for its second word).
constexpr TSettingControl settingBoxes[] = {
    {IDC_OPAQUE, SettingRow("opaque")},
    {IDC_ROTATE3D, SettingRow("3d")},
    {IDC_TRANSPARENT, SettingRow("transparent")},
    {IDC_DEPTH_COLOURS, SettingRow("colours")},
    {IDC_KEEP_PROPORTIONS, SettingRow("proportions")},
    {IDC_PARALLEL4D, SettingRow("parallel4d")},
    {IDC_PARALLEL3D, SettingRow("parallel3d")},
    {IDC_SCALED_LINES, SettingRow("lineweight")},
    {IDC_SMOOTH, SettingRow("smooth")},
    {IDC_SECTION, SettingRow("section")},
    {IDC_STEREOGRAPHIC, SettingRow("stereographic")},
    {IDC_SECTION_FRAME, SettingRow("sectionframe")},
};

// The page's menus, each item a value of its row, from its least, shown by the value's label.
constexpr TSettingControl settingLists[] = {
    {IDC_MOTION, SettingRow("motion")},
    {IDC_STEREO, SettingRow("stereo")},
};

UINT CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

// A box's text, its row's label: a Choice's with the label of its second word, the box's on.
std::string BoxText(const TSettingRow& row) {
  return row.words ? std::string(row.label) + " " + row.words[1].label : std::string(row.label);
}

// A box whose setting has no effect as things are (see-through in wireframe) is greyed.
void ShowWhatHasEffect(HWND page) {
  for (const TSettingControl& box : settingBoxes) {
    EnableWindow(GetDlgItem(page, box.id), SettingHasEffect(box.row, scene) ? TRUE : FALSE);
  }
}

bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void ShowShapeFile(HWND page) {
  const std::string& path = ShapeFilePath();
  SetDlgItemTextA(page, IDC_SHAPE_FILE_NAME, path.empty() ? "none: the shape chosen above" : path.c_str());
}

// A shape of the table takes the place of the file's.
void ClearShapeFile(HWND page) {
  ShapeFilePath().clear();
  SetFileShape({}, "");
  ShowShapeFile(page);
}

void AddListItem(HWND list, const std::string& text, LPARAM data) {
  const LRESULT item = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(item), data);
}

void FillShapeList(HWND list) {
  int family = -1;
  for (const int32_t shape : ShapesByFamily()) {
    const TShapeRow& row = shapeTable[shape];
    if (static_cast<int>(row.family) != family) {
      family = static_cast<int>(row.family);
      AddListItem(list, ShapeFamilyLabel(row.family), headingItem);
    }
    AddListItem(list, std::string("    ") + row.label, shape);
  }
}

// The list's item of shape; CB_ERR for none.
LRESULT ShapeItem(HWND list, int32_t shape) {
  const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    if (SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == shape) return i;
  }
  return CB_ERR;
}

// The scene's shape on its radio button (none for the shapes that have none) and in the list.
void ShowShape(HWND page) {
  for (int shape = 0; shape < seedShapeCount; ++shape) CheckDlgButton(page, shapeButtons[shape], CheckState(scene.shape == shape));
  HWND list = GetDlgItem(page, IDC_SHAPE_LIST);
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(ShapeItem(list, scene.shape)), 0);
}

// A heading chosen passes the choice on to the shape beside it, the way the keys moved from the
// shape shown (down onto a heading: the heading's first shape; up: the shape above it).
void OnShapeList(HWND page) {
  HWND list = GetDlgItem(page, IDC_SHAPE_LIST);
  LRESULT item = SendMessageA(list, CB_GETCURSEL, 0, 0);
  if (item == CB_ERR) return;
  if (SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(item), 0) == headingItem) {
    item += item > 0 && item < ShapeItem(list, scene.shape) ? -1 : 1;
  }
  const LRESULT shape = SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(item), 0);
  if (shape >= 0 && shape < shapeCount) {
    ClearShapeFile(page);
    ChangeSetting(shapeRow, static_cast<int32_t>(shape));
  }
  ShowShape(page);
}

BOOL OnInitDialog(HWND page) {
  // The preview window inside the monitor control has already loaded the settings.
  LoadVisualSettings();
  for (int shape = 0; shape < seedShapeCount; ++shape) SetDlgItemTextA(page, shapeButtons[shape], shapeTable[shape].label);
  FillShapeList(GetDlgItem(page, IDC_SHAPE_LIST));
  ShowShape(page);
  for (const TSettingControl& box : settingBoxes) {
    SetDlgItemTextA(page, box.id, BoxText(box.row).c_str());
    CheckDlgButton(page, box.id, CheckState(SettingValue(box.row, scene) != 0));
  }
  ShowWhatHasEffect(page);
  for (const TSettingControl& list : settingLists) {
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
  for (const TSettingControl& box : settingBoxes) {
    if (box.id != id) continue;
    ChangeSetting(box.row, IsChecked(page, id) ? 1 : 0);
    return ShowWhatHasEffect(page);
  }
  if (id == IDC_SHAPE_FILE) return OnShapeFileButton(page);
  const int* button = std::find(std::begin(shapeButtons), std::end(shapeButtons), id);
  if (button == std::end(shapeButtons)) return;
  ClearShapeFile(page);
  ChangeSetting(shapeRow, static_cast<int32_t>(button - shapeButtons));
  ShowShape(page);
}

// A menu's new selection, through the same change path.
void OnSelection(HWND page, int id) {
  for (const TSettingControl& list : settingLists) {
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
      if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_SHAPE_LIST) OnShapeList(page);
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
