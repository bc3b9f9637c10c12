// Reading and setting the contents of dialog controls in another process. Only messages that the
// system carries across processes are used (texts and combo-box items).
#include <windows.h>

#include <string>

#include "DriverCommand.h"

namespace {

bool SendTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result) {
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 5000, result) != 0;
}

int GetText(int argc, char** argv) {
  if (argc < 2) return 2;
  char text[4096] = "";
  DWORD_PTR length = 0;
  if (!SendTimeout(ParseWindow(argv[1]), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), &length)) return 1;
  PrintLine(EscapeLine(text));
  return 0;
}
TDriverCommand getTextCommand("gettext", "HWND   the window's text through WM_GETTEXT (edit boxes too)", GetText);

int SetText(int argc, char** argv) {
  if (argc < 3) return 2;
  DWORD_PTR result = 0;
  return SendTimeout(ParseWindow(argv[1]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[2]), &result) ? 0 : 1;
}
TDriverCommand setTextCommand("settext", "HWND TEXT   sets the window's text through WM_SETTEXT", SetText);

int Combo(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND combo = ParseWindow(argv[1]);
  DWORD_PTR count = 0;
  DWORD_PTR selection = 0;
  if (!SendTimeout(combo, CB_GETCOUNT, 0, 0, &count) || !SendTimeout(combo, CB_GETCURSEL, 0, 0, &selection))
    return 1;
  PrintLine("selection=" + std::to_string(static_cast<long long>(static_cast<LRESULT>(selection))));
  for (DWORD_PTR i = 0; i < count && i < 256; ++i) {
    // Across processes the item text travels as Unicode, whatever the receiving side asks for.
    wchar_t wide[1024] = L"";
    DWORD_PTR length = 0;
    SendMessageTimeoutW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide), SMTO_NORMAL, 5000, &length);
    char text[2048] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    PrintLine(text);
  }
  return 0;
}
TDriverCommand comboCommand("combo", "HWND   the selected index, then every item of a combo box, one a line", Combo);

}  // namespace
