// The About box: the saver's name, the credits and a link to the framework's home page.
#include "config/AboutBox.h"

#include "config/Link.h"
#include "shell/SaverIdentity.h"

namespace {

const char homePageTarget[] = "https://lumasave.example.org/";
const char homePageShown[] = "lumasave.example.org/";

constexpr int nameControl = 101;
constexpr int linkControl = 102;

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, nameControl, saverName.c_str());
      MakeLink(dialog, linkControl, homePageTarget);
      SetDlgItemTextA(dialog, linkControl, homePageShown);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
      return TRUE;
    }
  }
  return FALSE;
}
