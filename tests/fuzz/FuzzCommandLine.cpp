// The command-line grammar against an independent reading of it: for any line (and either kind of
// module), the mode, the source of the parent window, its number and the monitor simulation are
// what the grammar says, and nothing reads outside the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "input/CommandGrammar.h"

namespace {

// Feeds arbitrary lines to ParseCommandSwitches and aborts, which the fuzzer reports as a crash,
// when the result differs from that of Expected, a second reading of the grammar built on string
// searches. The first input byte picks the kind of module and the rest is the line. Rules between
// the result's fields are then checked on their own, and ModuleIsExecutable is compared with a
// plain search for the extension.
[[noreturn]] void Fail() { std::abort(); }

int32_t AtoiSaturated(const std::string& text) {
  // strtoll stops at the first character that is not a digit and saturates at 64 bits, so "12ab"
  // gives 12, empty text 0, and "4294967296" is then clamped to 2147483647.
  const long long n = std::strtoll(text.c_str(), nullptr, 10);
  if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(n);
}

bool IsScrprev(const std::string& text) {
  static const char word[] = "scrprev";
  if (text.size() != sizeof word - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Either case is accepted letter by letter, so "ScrPrev" matches too.
    if (c != word[i] && c != word[i] - 'a' + 'A') return false;
  }
  return true;
}

TCommandSwitches Expected(const std::string& line, bool executable) {
  TCommandSwitches e;
  size_t i;
  if (!line.empty() && line[0] == '"') {
    const size_t close = line.find('"', 1);
    // An unclosed quote makes the whole line the module name, leaving no switch.
    i = close == std::string::npos ? line.size() : close + 1;
  } else {
    // When there is no space, find gives npos, the largest size_t, and min turns it into the
    // line's end.
    i = std::min(line.find(' '), line.size());
  }
  i = line.find_first_not_of(' ', i);
  if (i == std::string::npos) {
    e.mode = executable ? ModeInstall : ModeConfigure;
    return e;
  }
  // One mark at most is skipped: in "--s" the second dash becomes the letter and no case matches.
  if (line[i] == '-' || line[i] == '/') ++i;
  const char letter = i < line.size() ? line[i] : '\0';
  const std::string rest = i < line.size() ? line.substr(i + 1) : std::string();
  // Spaces and colons may separate the value, so "/p:123" and "/p 123" both give "123".
  const size_t argument = rest.find_first_not_of(" :");
  const std::string value = argument == std::string::npos ? std::string() : rest.substr(argument);
  auto number = [&](SaverMode mode) {
    e.mode = mode;
    e.parentSource = TParentSource::Number;
    e.windowNumber = AtoiSaturated(value);
  };
  switch (letter) {
    case 'u': case 'U':
      e.mode = ModeUninstall;
      break;
    case 'p': case 'P': case 'l': case 'L':
      number(ModePreview);
      if (IsScrprev(value)) {
        e.parentSource = TParentSource::PreviewHost;
        e.windowNumber = 0;
      }
      break;
    case 's': case 'S':
      e.mode = ModeFullScreen;
      // The m must follow directly: "/sm" simulates monitors, "/s m" does not.
      e.simulateMonitors = !rest.empty() && (rest[0] == 'm' || rest[0] == 'M');
      break;
    case 'c': case 'C':
      if (value.empty()) {
        e.mode = ModeConfigure;
        e.parentSource = TParentSource::Foreground;
      } else {
        number(ModeConfigure);
      }
      break;
    case 'a': case 'A':
      number(ModeChangePassword);
      break;
    default:
      break;
  }
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool executable = data[0] & 1;
  // The platform hands over a NUL-terminated line: the text ends at the first NUL.
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string line = bytes.substr(0, bytes.find('\0'));

  // The parser gets the bytes uncut and has to stop at the first NUL by itself, whereas Expected
  // sees the line already cut there.
  const TCommandSwitches got = ParseCommandSwitches(bytes.c_str(), executable);
  const TCommandSwitches want = Expected(line, executable);
  if (got.mode != want.mode || got.parentSource != want.parentSource || got.windowNumber != want.windowNumber ||
      got.simulateMonitors != want.simulateMonitors) {
    Fail();
  }
  // Only the modes with a parent window name one, and only /s simulates monitors.
  const bool takesParent = got.mode == ModePreview || got.mode == ModeConfigure || got.mode == ModeChangePassword;
  if (got.parentSource != TParentSource::None && !takesParent) Fail();
  if (got.parentSource != TParentSource::Number && got.windowNumber != 0) Fail();
  if (got.simulateMonitors && got.mode != ModeFullScreen) Fail();

  // The extension counts anywhere in the line, arguments included, but not in mixed case such as
  // ".Exe".
  const bool exe = line.find(".exe") != std::string::npos || line.find(".EXE") != std::string::npos;
  if (ModuleIsExecutable(bytes.c_str()) != exe) Fail();
  return 0;
}
