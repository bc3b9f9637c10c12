#pragma once
// The test driver's command table. Each source file registers its commands with a static
// TDriverCommand, so new commands need no edit of the dispatcher.
#include <windows.h>

#include <string>

struct TDriverCommand {
  using TRun = int (*)(int argc, char** argv);  // argv[0] is the command name
  TDriverCommand(const char* name, const char* usage, TRun run);
  const char* name;
  const char* usage;
  TRun run;
  TDriverCommand* next;
};

// Numbers in decimal or with a 0x prefix; window handles are printed and read as decimal.
LONG_PTR ParseNumber(const char* text);
HWND ParseWindow(const char* text);
// One window as a line of key=value fields: hwnd, class, parent, owner, rect (screen), client
// size, visible, topmost, id, text.
std::string DescribeWindow(HWND window);
// Text with CR, LF and backslash written as \r, \n and \\, so that it stays on one line.
std::string EscapeLine(const std::string& text);
// Prints a line to standard output and flushes it, so a waiting test sees it at once.
void PrintLine(const std::string& line);
