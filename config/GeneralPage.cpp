// The General page edits the framework's dismissal settings and saves them when the sheet applies.
#include "config/GeneralPage.h"

#include <commctrl.h>

#include <initializer_list>

#include "resources/resource.h"
#include "settings/DismissSettings.h"
#include "win/WindowsVersion.h"

namespace {

void AddItem(HWND page, int list, const char* text) {
  SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// The order of the items matters, because their indexes are what is stored: minutes must be unit
// 1, and High, Normal, Low and Keyboard only must be 0 to 3, as ThresholdForSensitivity expects.
BOOL OnInitDialog(HWND page) {
  AddItem(page, IDC_DELAY_UNIT_LIST, "seconds");
  AddItem(page, IDC_DELAY_UNIT_LIST, "minutes");
  SendDlgItemMessageA(page, IDC_DELAY_UNIT_LIST, CB_SETCURSEL, passwordDelayIndex, 0);

  char number[16];
  // A delay of 120 seconds shows as 2 with the unit minutes. The longest 32-bit number takes 11
  // characters and a NUL, so 16 bytes are enough.
  wsprintfA(number, "%i", ShownPasswordDelay(passwordDelay, passwordDelayIndex));
  SetDlgItemTextA(page, IDC_DELAY_EDIT, number);
  // The low word is the upper limit and the high word the lower: 0 to 99.
  SendDlgItemMessageA(page, IDC_DELAY_UPDOWN, UDM_SETRANGE, 0, MAKELPARAM(99, 0));

  AddItem(page, IDC_SENSITIVITY_LIST, "High");
  AddItem(page, IDC_SENSITIVITY_LIST, "Normal");
  AddItem(page, IDC_SENSITIVITY_LIST, "Low");
  AddItem(page, IDC_SENSITIVITY_LIST, "Keyboard only (ignore mouse movement)");
  SendDlgItemMessageA(page, IDC_SENSITIVITY_LIST, CB_SETCURSEL, mouseThresholdIndex, 0);

  // Only the Windows 9x family asks for the screen-saver password itself.
  if (!IsWindows9xFamily()) {
    // Hidden controls keep their contents, so OnApply still reads a delay and a unit from them.
    for (int id : {IDC_WAIT_LABEL, IDC_DELAY_EDIT, IDC_DELAY_UPDOWN, IDC_DELAY_UNIT_LIST, IDC_DELAY_LABEL})
      ShowWindow(GetDlgItem(page, id), SW_HIDE);
  }
  return TRUE;
}

BOOL OnApply(HWND page) {
  // The unit is read before the number because it decides the conversion: "5" gives 300 seconds
  // with minutes selected.
  passwordDelayIndex =
      static_cast<int32_t>(SendDlgItemMessageA(page, IDC_DELAY_UNIT_LIST, CB_GETCURSEL, 0, 0));
  char text[16] = "";
  GetDlgItemTextA(page, IDC_DELAY_EDIT, text, sizeof text);
  passwordDelay = TypedPasswordDelay(text, passwordDelayIndex);
  mouseThresholdIndex =
      static_cast<int32_t>(SendDlgItemMessageA(page, IDC_SENSITIVITY_LIST, CB_GETCURSEL, 0, 0));
  mouseThreshold = ThresholdForSensitivity(mouseThresholdIndex);
  SaveDismissSettings();
  // A dialog procedure returns a notification's result through DWLP_MSGRESULT; TRUE tells the
  // dialog manager to use it.
  SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK GeneralPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(page);
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) return OnApply(page);
      break;
  }
  return FALSE;
}
