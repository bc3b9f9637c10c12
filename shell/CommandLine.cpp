#include "shell/CommandLine.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "win/TextCompare.h"

namespace {

const char* SkipProgramName(const char* p) {
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
    return p;
  }
  while (*p && *p != ' ') ++p;
  return p;
}

const char* SkipSpaces(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

const char* SkipSpacesAndColons(const char* p) {
  while (*p == ' ' || *p == ':') ++p;
  return p;
}

bool IsAtoiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi's reading, but saturating where atoi's result would be undefined.
int ReadNumber(const char* p) {
  while (IsAtoiSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (value <= static_cast<int64_t>(INT_MAX) + 1) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

HWND WindowFromNumber(const char* p) {
  return reinterpret_cast<HWND>(static_cast<intptr_t>(ReadNumber(p)));
}

}  // namespace

bool ModuleIsExecutable(const char* modulePath) {
  if (!modulePath) return false;
  return std::strstr(modulePath, ".exe") || std::strstr(modulePath, ".EXE");
}

TCommandLine ParseCommandLine(const char* commandLine, bool moduleIsExecutable,
                              HWND (*findPreviewHost)(), HWND (*foregroundWindow)()) {
  TCommandLine result;
  const char* p = SkipSpaces(SkipProgramName(commandLine ? commandLine : ""));
  if (*p == '\0') {
    result.mode = moduleIsExecutable ? ModeInstall : ModeConfigure;
    return result;
  }
  if (*p == '-' || *p == '/') ++p;
  const char c = *p;
  if (c == 'u' || c == 'U') result.mode = ModeUninstall;

  switch (c) {
    case 'p':
    case 'P':
    case 'l':
    case 'L': {
      const char* rest = SkipSpacesAndColons(p + 1);
      if (EqualsIgnoringAsciiCase(rest, "scrprev")) {
        result.parent = findPreviewHost ? findPreviewHost() : nullptr;
      } else {
        result.parent = WindowFromNumber(rest);
      }
      result.mode = ModePreview;
      break;
    }
    case 's':
    case 'S':
      result.mode = ModeFullScreen;
      result.simulateMonitors = p[1] == 'm' || p[1] == 'M';
      break;
    case 'c':
    case 'C': {
      const char* rest = SkipSpacesAndColons(p + 1);
      if (*rest == '\0') {
        result.parent = foregroundWindow ? foregroundWindow() : nullptr;
      } else {
        result.parent = WindowFromNumber(rest);
      }
      result.mode = ModeConfigure;
      break;
    }
    case 'a':
    case 'A':
      result.parent = WindowFromNumber(SkipSpacesAndColons(p + 1));
      result.mode = ModeChangePassword;
      break;
    default:
      break;
  }
  return result;
}
