// vxdriver: finds, inspects and drives the windows of other programs for the end-to-end tests.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DriverCommand.h"

namespace {
// Runs one command per process. Static TDriverCommand objects in the source files link themselves
// into a list before main starts; main looks up its first argument there and returns the command's
// result as the exit code. The list head is a constant null, set before any constructor runs, so
// the files may register in any order.
TDriverCommand* commands = nullptr;
}

// Pushes the object at the front and keeps the pointers as given, so the strings must outlive the
// list.
TDriverCommand::TDriverCommand(const char* name, const char* usage, TRun run)
    : name(name), usage(usage), run(run), next(commands) {
  commands = this;
}

// Base 0 lets the prefix choose: "0x10" gives 16, but "010" is octal and gives 8. Text without a
// number gives 0.
LONG_PTR ParseNumber(const char* text) { return static_cast<LONG_PTR>(std::strtoll(text, nullptr, 0)); }

HWND ParseWindow(const char* text) { return reinterpret_cast<HWND>(ParseNumber(text)); }

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string EscapeLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Backslashes are doubled too, so a literal \n in the text stays distinct from a line break.
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

std::string DescribeWindow(HWND window) {
  char className[256] = "";
  GetClassNameA(window, className, sizeof className);
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  RECT rect{};
  GetWindowRect(window, &rect);
  RECT client{};
  GetClientRect(window, &client);
  const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  char line[1024];
  // GA_PARENT never yields the owner, as GetParent can, so the two fields stay separate.
  std::snprintf(line, sizeof line,
                "hwnd=%lld class=%s parent=%lld owner=%lld rect=%ld,%ld,%ld,%ld client=%ldx%ld visible=%d "
                "topmost=%d enabled=%d id=%lld text=\"%s\"",
                static_cast<long long>(reinterpret_cast<LONG_PTR>(window)), className,
                static_cast<long long>(reinterpret_cast<LONG_PTR>(GetAncestor(window, GA_PARENT))),
                static_cast<long long>(reinterpret_cast<LONG_PTR>(GetWindow(window, GW_OWNER))), rect.left,
                rect.top, rect.right, rect.bottom, client.right, client.bottom, IsWindowVisible(window) ? 1 : 0,
                (exStyle & WS_EX_TOPMOST) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
                static_cast<long long>(GetWindowLongPtrA(window, GWLP_ID)), text);
  return line;
}

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (TDriverCommand* c = commands; c; c = c->next) {
      // Shifted by one: "vxdriver gettext 123" reaches the command with argc 2.
      if (std::strcmp(c->name, argv[1]) == 0) return c->run(argc - 1, argv + 1);
    }
  }
  std::fprintf(stderr, "usage: vxdriver COMMAND [ARGS]\n");
  for (TDriverCommand* c = commands; c; c = c->next) std::fprintf(stderr, "  %s %s\n", c->name, c->usage);
  return 2;
}
