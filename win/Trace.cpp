/*
 * Sends a message to the debugger in one call; null counts as empty.
 */
#include "win/Trace.h"

#include <windows.h>

#include <string>

void TraceLine(const char* message) {
  std::string line = message ? message : "";
  line += "\r\n";
  OutputDebugStringA(line.c_str());
}
