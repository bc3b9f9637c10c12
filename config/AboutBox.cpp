// The About box: the saver's name, version and credits, and a link to the home page when the
// build was given one (string resource 3).
#include "config/AboutBox.h"

#include <string>

#include "config/Link.h"
#include "resources/resource.h"
#include "win/SaverIdentity.h"

namespace {

std::string HomePageAddress() {
  char buffer[1024] = "";
  if (LoadStringA(saverInstance, IDS_HOME_ADDRESS, buffer, sizeof buffer) == 0) return "";
  return buffer;
}

// The address as people read it: without "https://" or "http://".
std::string ShownAddress(const std::string& address) {
  for (const char* scheme : {"https://", "http://"}) {
    const std::string prefix = scheme;
    if (address.compare(0, prefix.size(), prefix) == 0) return address.substr(prefix.size());
  }
  return address;
}

void ShowHomePageLink(HWND dialog) {
  const std::string address = HomePageAddress();
  if (address.empty()) {
    ShowWindow(GetDlgItem(dialog, IDC_ABOUT_LINK), SW_HIDE);
    return;
  }
  MakeLink(dialog, IDC_ABOUT_LINK, address.c_str());
  SetDlgItemTextA(dialog, IDC_ABOUT_LINK, ShownAddress(address).c_str());
}

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, IDC_ABOUT_NAME, saverName.c_str());
      ShowHomePageLink(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
      return TRUE;
    }
  }
  return FALSE;
}
