// The About box: the saver's name, the credits and a link to the framework's home page.
#include "config/AboutBox.h"

#include "config/Link.h"
#include "resources/resource.h"
#include "win/SaverIdentity.h"

namespace {

const char homePageTarget[] = "https://lumasave.example.org/";
const char homePageShown[] = "lumasave.example.org/";

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, IDC_ABOUT_NAME, saverName.c_str());
      MakeLink(dialog, IDC_ABOUT_LINK, homePageTarget);
      SetDlgItemTextA(dialog, IDC_ABOUT_LINK, homePageShown);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
      return TRUE;
    }
  }
  return FALSE;
}
