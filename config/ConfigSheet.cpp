// The configuration property sheet: General and Visual pages, OK and Cancel, and an "About..."
// command in its system menu.
#include "config/ConfigSheet.h"

#include <commctrl.h>

#include <string>

#include "config/AboutBox.h"
#include "config/GeneralPage.h"
#include "config/MonitorControl.h"
#include "config/VisualPage.h"
#include "resources/resource.h"
#include "win/SaverIdentity.h"
#include "win/Trace.h"

namespace {

// The sheet's procedure before subclassing; SheetWindowProc hands on to it whatever it does not
// handle itself.
WNDPROC previousSheetProc = nullptr;

// Answers the About command from the system menu and passes other messages on. The About box is
// modal, so the command returns once that box has closed.
LRESULT CALLBACK SheetWindowProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND && wParam == IDM_ABOUT) {
    DialogBoxParamA(saverInstance, "DLG_ABOUT", sheet, AboutDialogProc, 0);
    return 0;
  }
  // SheetCallback stores the pointer after SetWindowLongPtrA returns; a message arriving in
  // between would find null here.
  if (!previousSheetProc) return DefWindowProcA(sheet, message, wParam, lParam);
  return CallWindowProcA(previousSheetProc, sheet, message, wParam, lParam);
}

// At PSCB_INITIALIZED the sheet's window exists, so its menu can be extended and its procedure
// replaced.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
  if (message == PSCB_INITIALIZED) {
    // FALSE gives this window's own copy of the menu, so the added items appear in no other
    // window.
    HMENU menu = GetSystemMenu(sheet, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 1, "-");
    AppendMenuA(menu, MF_STRING, IDM_ABOUT, "About...");
    previousSheetProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SheetWindowProc)));
  }
  return 0;
}

PROPSHEETPAGEA Page(const char* templateName, DLGPROC procedure) {
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.dwFlags = 0;
  page.hInstance = saverInstance;
  page.pszTemplate = templateName;
  page.pfnDlgProc = procedure;
  return page;
}

}  // namespace

void ShowConfigSheet(HWND parent) {
  auto icon = static_cast<HICON>(LoadImageA(saverInstance, MAKEINTRESOURCEA(IDI_SAVER), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                            LR_DEFAULTCOLOR));
  PROPSHEETPAGEA pages[2] = {Page("DLG_GENERAL", GeneralPageProc), Page("DLG_OPTIONS", VisualPageProc)};
  const std::string caption = "Options for " + saverName;

  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  // With no Apply button, the pages save on OK. PSH_USEHICON makes the sheet read hIcon,
  // PSH_USECALLBACK makes it call SheetCallback.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USEHICON | PSH_NOAPPLYNOW | PSH_USECALLBACK;
  header.hwndParent = parent;
  header.hInstance = saverInstance;
  header.hIcon = icon;
  header.pszCaption = caption.c_str();
  header.nPages = 2;
  // Pages count from 0, so the sheet opens on Visual, the second entry.
  header.nStartPage = 1;
  header.ppsp = pages;
  header.pfnCallback = SheetCallback;

  TraceLine("Config...");
  PropertySheetA(&header);
  TraceLine("Config done.");

  // The sheet is modal, so its windows are gone by now. The icon was loaded without LR_SHARED and
  // is owned here.
  if (icon) DestroyIcon(icon);
  DeleteMonitorPicture();
}
