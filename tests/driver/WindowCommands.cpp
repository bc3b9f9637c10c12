// Finding, inspecting and messaging windows of other processes.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DriverCommand.h"

namespace {

// Finds windows by class and caption, reports their state and sends them messages, one function
// per command. FindAll passes the address of a TSearch through the enumeration callbacks, which
// append the matching windows to it; List prints that result once, while Wait repeats the search
// until enough windows match. Most other commands take a window handle as a number, as printed in
// the hwnd field of a described line. A function returns 2 when arguments are missing and 1 when
// its call fails, its window is absent or its time runs out.
struct TSearch {
  const char* className;  // null matches any class
  const char* caption;    // null matches any caption
  std::vector<HWND> found;
};

bool Matches(HWND window, const TSearch& search) {
  char name[256] = "";
  GetClassNameA(window, name, sizeof name);
  // The class must match exactly, case included, and is tested first so that the caption is
  // fetched just for windows of the right class.
  if (search.className && std::strcmp(name, search.className) != 0) return false;
  if (!search.caption) return true;
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  // The buffer holds 511 characters and the terminator, so a longer search caption cannot match.
  return std::strcmp(text, search.caption) == 0;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TSearch*>(data);
  if (Matches(window, search)) search.found.push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data) {
  // EnumChildWindows does not report the window it starts from, so that one is tested here.
  CollectChild(window, data);
  EnumChildWindows(window, CollectChild, data);  // every descendant, not only direct children
  return TRUE;
}

// Every window, at any level, of the class (and caption), in z-order of their top-level windows.
std::vector<HWND> FindAll(const char* className, const char* caption) {
  TSearch search{className, caption, {}};
  // The enumeration finishes before EnumWindows returns, so a pointer to the local search stays
  // valid throughout.
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

const char* Optional(int argc, char** argv, int i) {
  // "-" keeps the place of an argument left open: "wait CLASS - 5000" takes any caption and still
  // sets the timeout.
  return argc > i && std::strcmp(argv[i], "-") != 0 ? argv[i] : nullptr;
}

int List(int argc, char** argv) {
  if (argc < 2) return 2;
  // Finding nothing is no failure here: no line is printed and the result is still 0.
  for (HWND w : FindAll(argv[1], Optional(argc, argv, 2))) PrintLine(DescribeWindow(w));
  return 0;
}
TDriverCommand listCommand("list", "CLASS [CAPTION|-]   every window of the class, one line each", List);

int Wait(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* caption = Optional(argc, argv, 2);
  const DWORD timeout = argc > 3 ? static_cast<DWORD>(ParseNumber(argv[3])) : 10000;
  const size_t count = argc > 4 ? static_cast<size_t>(ParseNumber(argv[4])) : 1;
  const DWORD start = GetTickCount();
  for (;;) {
    std::vector<HWND> found = FindAll(argv[1], caption);
    // COUNT is a minimum, and all windows found are printed, even when there are more. A COUNT of
    // 0 succeeds on the first search.
    if (found.size() >= count) {
      for (HWND w : found) PrintLine(DescribeWindow(w));
      return 0;
    }
    // The time is checked after a search, so even a timeout of 0 looks once.
    if (GetTickCount() - start > timeout) return 1;
    Sleep(50);
  }
}
TDriverCommand waitCommand("wait", "CLASS [CAPTION|-] [TIMEOUT_MS] [COUNT]   until COUNT windows exist; lists them",
                           Wait);

int WaitGone(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND window = ParseWindow(argv[1]);
  const DWORD timeout = argc > 2 ? static_cast<DWORD>(ParseNumber(argv[2])) : 10000;
  const DWORD start = GetTickCount();
  // A handle that names no window to begin with counts as gone, and the command succeeds at once.
  while (IsWindow(window)) {
    if (GetTickCount() - start > timeout) return 1;
    Sleep(50);
  }
  return 0;
}
TDriverCommand waitGoneCommand("wait-gone", "HWND [TIMEOUT_MS]   until the window no longer exists", WaitGone);

BOOL CALLBACK PrintChild(HWND window, LPARAM parent) {
  // The enumeration also reports grandchildren and deeper windows; comparing the parent leaves the
  // direct children.
  if (GetAncestor(window, GA_PARENT) == reinterpret_cast<HWND>(parent)) PrintLine(DescribeWindow(window));
  return TRUE;
}

int Children(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND parent = ParseWindow(argv[1]);
  // A null parent would make EnumChildWindows list the top-level windows instead of failing, so
  // the handle is checked first.
  if (!IsWindow(parent)) return 1;
  EnumChildWindows(parent, PrintChild, reinterpret_cast<LPARAM>(parent));
  return 0;
}
TDriverCommand childrenCommand("children", "HWND   the direct children of a window", Children);

int Describe(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND window = ParseWindow(argv[1]);
  if (!IsWindow(window)) return 1;
  PrintLine(DescribeWindow(window));
  return 0;
}
TDriverCommand describeCommand("describe", "HWND   one window's line", Describe);

int Send(int argc, char** argv) {
  if (argc < 5) return 2;
  DWORD_PTR result = 0;
  // The return value tells whether the message was answered within 5 seconds; the answer itself
  // arrives in result and may well be 0. The timeout keeps a hung window from blocking the driver.
  if (!SendMessageTimeoutA(ParseWindow(argv[1]), static_cast<UINT>(ParseNumber(argv[2])),
                           static_cast<WPARAM>(ParseNumber(argv[3])), static_cast<LPARAM>(ParseNumber(argv[4])),
                           SMTO_NORMAL, 5000, &result))
    return 1;
  PrintLine(std::to_string(static_cast<long long>(result)));
  return 0;
}
TDriverCommand sendCommand("send", "HWND MSG WPARAM LPARAM   SendMessage, prints the result", Send);

int Post(int argc, char** argv) {
  if (argc < 5) return 2;
  // Success means that the message was queued, not that the window has handled it.
  return PostMessageA(ParseWindow(argv[1]), static_cast<UINT>(ParseNumber(argv[2])),
                      static_cast<WPARAM>(ParseNumber(argv[3])), static_cast<LPARAM>(ParseNumber(argv[4])))
             ? 0
             : 1;
}
TDriverCommand postCommand("post", "HWND MSG WPARAM LPARAM   PostMessage", Post);

// What a click on a dialog's control sends: WM_COMMAND with the id and BN_CLICKED from the control.
int Command(int argc, char** argv) {
  if (argc < 3) return 2;
  HWND dialog = ParseWindow(argv[1]);
  const int id = static_cast<int>(ParseNumber(argv[2]));
  const int code = argc > 3 ? static_cast<int>(ParseNumber(argv[3])) : BN_CLICKED;
  // The id goes in the low word and the code in the high word; BN_CLICKED is 0, so a click on id 2
  // gives a WPARAM of 2.
  return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)))
             ? 0
             : 1;
}
TDriverCommand commandCommand("command", "HWND ID [CODE]   posts WM_COMMAND as a click on control ID", Command);

int Close(int argc, char** argv) {
  if (argc < 2) return 2;
  // The window may still refuse to close or ask first; wait-gone can follow to see it disappear.
  return PostMessageA(ParseWindow(argv[1]), WM_CLOSE, 0, 0) ? 0 : 1;
}
TDriverCommand closeCommand("close", "HWND   posts WM_CLOSE", Close);

// The whole client area to be painted again, as when the window is uncovered.
int Invalidate(int argc, char** argv) {
  if (argc < 2) return 2;
  // Without RDW_UPDATENOW the call just marks the area, and the window paints it when it next
  // handles WM_PAINT.
  return RedrawWindow(ParseWindow(argv[1]), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE) ? 0 : 1;
}
TDriverCommand invalidateCommand("invalidate", "HWND   invalidates the whole window (it paints all of it next)",
                                 Invalidate);

int Foreground(int, char**) {
  HWND window = GetForegroundWindow();
  if (!window) return 1;
  PrintLine(DescribeWindow(window));
  return 0;
}
TDriverCommand foregroundCommand("foreground", "   the foreground window", Foreground);

int Activate(int argc, char** argv) {
  if (argc < 2) return 2;
  // Windows restricts which processes may take the foreground, so this can fail for a valid
  // window.
  return SetForegroundWindow(ParseWindow(argv[1])) ? 0 : 1;
}
TDriverCommand activateCommand("activate", "HWND   makes the window the foreground window", Activate);

// The cursor that the window under the pointer has set: "cursor=none" when it set none (a
// hidden cursor), else "cursor=shown"; and whether it is shown at all.
int Cursor(int, char**) {
  CURSORINFO info{};
  // GetCursorInfo fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  if (!GetCursorInfo(&info)) return 1;
  PrintLine(std::string("cursor=") + (info.hCursor ? "shown" : "none") +
            " showing=" + ((info.flags & CURSOR_SHOWING) ? "1" : "0"));
  return 0;
}
TDriverCommand cursorCommand("cursor", "   the current cursor: cursor=none|shown showing=0|1", Cursor);

int Screen(int, char**) {
  char line[128];
  // The size is that of the primary monitor, while the count covers all display monitors on the
  // desktop.
  std::snprintf(line, sizeof line, "screen=%dx%d monitors=%d", GetSystemMetrics(SM_CXSCREEN),
                GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CMONITORS));
  PrintLine(line);
  return 0;
}
TDriverCommand screenCommand("screen", "   screen size and monitor count", Screen);

}  // namespace
