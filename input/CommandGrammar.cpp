/*
 * Reads the command line in one forward pass: it skips the program name, then an optional dash or
 * slash, and lets the next letter choose the mode. For preview, configuration and password
 * changes, the text after the letter tells where the parent window comes from. The skipping
 * helpers return an advanced pointer that stops at the NUL at the latest, so each step can start
 * where the previous one ended.
 */
#include "input/CommandGrammar.h"

#include <climits>
#include <cstring>

#include "input/TextCompare.h"

namespace {

const char* SkipProgramName(const char* p) {
  // In quotes a path may contain spaces; a missing closing quote makes the whole line the program
  // name.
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
int32_t ReadNumber(const char* p) {
  while (IsAtoiSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Growth stops above 2147483648, so 64 bits cannot overflow while -2147483648 stays exact:
    // 99999999999 stops at 9999999999 and becomes INT32_MAX.
    if (value <= static_cast<int64_t>(INT32_MAX) + 1) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

void SetWindowNumber(TCommandSwitches* result, const char* p) {
  result->parentSource = TParentSource::Number;
  result->windowNumber = ReadNumber(p);
}

}  // namespace

bool ModuleIsExecutable(const char* modulePath) {
  if (!modulePath) return false;
  return std::strstr(modulePath, ".exe") || std::strstr(modulePath, ".EXE");
}

TCommandSwitches ParseCommandSwitches(const char* commandLine, bool moduleIsExecutable) {
  TCommandSwitches result;
  const char* p = SkipSpaces(SkipProgramName(commandLine ? commandLine : ""));
  if (*p == '\0') {
    result.mode = moduleIsExecutable ? ModeInstall : ModeConfigure;
    return result;
  }
  // The prefix is optional: "s" reads like "/s".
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
        result.parentSource = TParentSource::PreviewHost;
      } else {
        SetWindowNumber(&result, rest);
      }
      result.mode = ModePreview;
      break;
    }
    case 's':
    case 'S':
      result.mode = ModeFullScreen;
      // "/sm" asks for simulated monitors; other text after the s is ignored.
      result.simulateMonitors = p[1] == 'm' || p[1] == 'M';
      break;
    case 'c':
    case 'C': {
      // "/c:1234" leaves "1234" here, and "/c:" leaves nothing, like a bare "/c".
      const char* rest = SkipSpacesAndColons(p + 1);
      if (*rest == '\0') {
        result.parentSource = TParentSource::Foreground;
      } else {
        SetWindowNumber(&result, rest);
      }
      result.mode = ModeConfigure;
      break;
    }
    case 'a':
    case 'A':
      SetWindowNumber(&result, SkipSpacesAndColons(p + 1));
      result.mode = ModeChangePassword;
      break;
    // An unknown letter leaves ModeNone.
    default:
      break;
  }
  return result;
}
