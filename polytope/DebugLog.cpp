/*
 * Writes messages to the log file the platform names, opening and closing it for each one so that
 * earlier lines are on disk if the program stops. LatticeStop ends the process, with exit status
 * 0.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "polytope/Polytope.h"

bool haltAnimation = false;
bool logStarted = false;

void AppendDebugLog(const char* text) {
  // The first message of a run replaces the log of an earlier run.
  const std::string path = Platform().DebugLogPath();
  if (std::FILE* file = std::fopen(path.c_str(), logStarted ? "a" : "w")) {
    std::fprintf(file, "%s\n", text);
    std::fclose(file);
  }
  logStarted = true;
}

void AppendDebugLogFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list sizing;
  // The sizing pass uses up its argument list, so the real formatting needs its own.
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  std::vector<char> text(length > 0 ? length + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  AppendDebugLog(text.data());
}

void LatticeStop() {
  haltAnimation = true;
  std::exit(0);
}
