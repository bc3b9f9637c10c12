// Reading and answering message boxes.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "DriverCommand.h"

namespace {

// Waits for a dialog with a given caption, prints its text and buttons, and can press one of them.
// MessageBoxAnswer polls for the window, has ReadControl gather the controls into one TBoxContents
// passed through the LPARAM, prints the line, and posts the click last, while the box has already
// been read.
struct TBoxContents {
  std::string text;
  std::string buttons;
};

BOOL CALLBACK ReadControl(HWND control, LPARAM data) {
  auto& contents = *reinterpret_cast<TBoxContents*>(data);
  char className[64] = "";
  GetClassNameA(control, className, sizeof className);
  char text[2048] = "";
  GetWindowTextA(control, text, sizeof text);
  if (_stricmp(className, "Static") == 0 && text[0]) {
    // The last static control with text wins; one without text, such as an icon, must not erase
    // the message.
    contents.text = text;
  } else if (_stricmp(className, "Button") == 0 && IsWindowVisible(control)) {
    if (!contents.buttons.empty()) contents.buttons += ",";
    contents.buttons += std::to_string(GetDlgCtrlID(control)) + ":" + text;
  }
  return TRUE;
}

int ButtonId(const char* name) {
  static const struct {
    const char* name;
    int id;
  } names[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
               {"ignore", IDIGNORE}, {"yes", IDYES}, {"no", IDNO}};
  for (const auto& n : names)
    if (_stricmp(n.name, name) == 0) return n.id;
  // Other names are read as a control id, so "6" presses the same button as "yes".
  return static_cast<int>(ParseNumber(name));
}

int MessageBoxAnswer(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* caption = argv[1];
  const DWORD timeout = argc > 2 ? static_cast<DWORD>(ParseNumber(argv[2])) : 10000;
  const DWORD start = GetTickCount();
  HWND box = nullptr;
  while (!(box = FindWindowA("#32770", caption))) {
    // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 is 0x20, or 32
    // ms.
    if (GetTickCount() - start > timeout) return 1;
    Sleep(50);
  }
  Sleep(100);  // let the box finish creating its controls
  TBoxContents contents;
  EnumChildWindows(box, ReadControl, reinterpret_cast<LPARAM>(&contents));
  PrintLine("hwnd=" + std::to_string(static_cast<long long>(reinterpret_cast<LONG_PTR>(box))) + " buttons=" +
            contents.buttons + " text=" + EscapeLine(contents.text));
  if (argc > 3) {
    const int id = ButtonId(argv[3]);
    // Posting returns at once, without waiting for the box to act on the click.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
  }
  return 0;
}
TDriverCommand messageBoxCommand(
    "msgbox", "CAPTION [TIMEOUT_MS] [BUTTON]   waits for a message box, prints its text, presses BUTTON (ok/yes/no/cancel/id)",
    MessageBoxAnswer);

}  // namespace
