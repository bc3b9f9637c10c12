/*
 * Checks how a saver command line is turned into a mode, the source of a parent window, a window
 * number and a flag for simulated monitors. The grammar cases are rows of TCase, which CheckCases
 * parses one by one, comparing all four results. The null line and the test for an executable
 * module path are tried directly.
 */
#include "input/CommandGrammar.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using P = TParentSource;

// One command line with the four results it must give. The executable flag is an input to the
// parser: with no switch on the line it decides between ModeInstall and ModeConfigure.
struct TCase {
  std::string line;
  bool executable;
  SaverMode mode;
  TParentSource source;
  int32_t number;
  bool simulate;
};

// Shortens lines over 80 characters to their first 60, so that a failing row with 100000 digits
// does not flood the test output.
std::string Describe(const TCase& c) {
  const std::string shown = c.line.size() > 80 ? c.line.substr(0, 60) + "..." : c.line;
  return "command line [" + shown + "]" + (c.executable ? " from an .exe" : "");
}

void CheckCases(const TCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(Describe(c));
    const TCommandSwitches parsed = ParseCommandSwitches(c.line.c_str(), c.executable);
    EXPECT_EQ(parsed.mode, c.mode);
    EXPECT_EQ(parsed.parentSource, c.source);
    EXPECT_EQ(parsed.windowNumber, c.number);
    EXPECT_EQ(parsed.simulateMonitors, c.simulate);
  }
}

}  // namespace

// Which switches name a window, and where it comes from: a number read from the line (0 when it
// has no digits), a look-up the caller makes, or none at all.
TEST(ParseCommandSwitches, EachSwitchNamesWhereItsWindowComesFrom) {
  // In the row with no closing quote the /s counts as part of the path, so no switch is found. The
  // m of /sm must follow the s directly. The word scrprev is matched in either case, but a space
  // after it or a tab before it leaves an ordinary number, read as 0.
  const TCase cases[] = {
      {"Vornix.scr", false, ModeConfigure, P::None, 0, false},
      {"Vornix.scr", true, ModeInstall, P::None, 0, false},
      {"\"C:\\Program Files\\Vornix.scr\" /sm", false, ModeFullScreen, P::None, 0, true},
      {"\"C:\\Program Files\\Vornix.scr /s", false, ModeConfigure, P::None, 0, false},
      {"Vornix.scr /s m", false, ModeFullScreen, P::None, 0, false},
      {"Vornix.scr /c:1234", false, ModeConfigure, P::Number, 1234, false},
      {"Vornix.scr /c : :", false, ModeConfigure, P::Foreground, 0, false},
      {"Vornix.scr /c abc", false, ModeConfigure, P::Number, 0, false},
      {"Vornix.scr -P5678", false, ModePreview, P::Number, 5678, false},
      {"Vornix.scr /p", false, ModePreview, P::Number, 0, false},
      {"Vornix.scr /l: :sCrPrEv", false, ModePreview, P::PreviewHost, 0, false},
      {"Vornix.scr /p scrprev ", false, ModePreview, P::Number, 0, false},
      {"Vornix.scr /p\tscrprev", false, ModePreview, P::Number, 0, false},
      {"Vornix.scr /a 42", false, ModeChangePassword, P::Number, 42, false},
      {"Vornix.scr /a", false, ModeChangePassword, P::Number, 0, false},
      {"Vornix.scr -uninstall", true, ModeUninstall, P::None, 0, false},
      {"Vornix.scr //s", false, ModeNone, P::None, 0, false},
      {"Vornix.scr \t/s", false, ModeNone, P::None, 0, false},
      {"", true, ModeInstall, P::None, 0, false},
  };
  CheckCases(cases, std::size(cases));
}

// atoi's reading, saturated to the 32-bit range where atoi's result would be undefined.
TEST(ParseCommandSwitches, WindowNumbersSaturate) {
  // Far more digits than a 64-bit integer holds, so reading into a wider type and clamping
  // afterwards would not be enough.
  const std::string manyDigits(100000, '9');
  // Two signs make no number, so +-3 reads as 0.
  const TCase cases[] = {
      {"Vornix.scr /p -12", false, ModePreview, P::Number, -12, false},
      {"Vornix.scr /p +12abc", false, ModePreview, P::Number, 12, false},
      {"Vornix.scr /c\t\v77", false, ModeConfigure, P::Number, 77, false},
      {"Vornix.scr /p +-3", false, ModePreview, P::Number, 0, false},
      {"Vornix.scr /a 2147483647", false, ModeChangePassword, P::Number, INT_MAX, false},
      {"Vornix.scr /a -2147483648", false, ModeChangePassword, P::Number, INT_MIN, false},
      {"Vornix.scr /p 2147483648", false, ModePreview, P::Number, INT_MAX, false},
      {"Vornix.scr /p -2147483649", false, ModePreview, P::Number, INT_MIN, false},
      {"Vornix.scr /c " + manyDigits, false, ModeConfigure, P::Number, INT_MAX, false},
      {"Vornix.scr /a -" + manyDigits, false, ModeChangePassword, P::Number, INT_MIN, false},
  };
  CheckCases(cases, std::size(cases));
}

TEST(ParseCommandSwitches, ANullLineIsAnEmptyOne) {
  EXPECT_EQ(ParseCommandSwitches(nullptr, false).mode, ModeConfigure);
  EXPECT_EQ(ParseCommandSwitches(nullptr, true).mode, ModeInstall);
}

// The dot is part of what is searched for: a folder named exe does not match, but a.exes does.
// Mixed case such as .Exe does not count.
TEST(ModuleIsExecutable, LooksForEitherExactSpellingAnywhereInThePath) {
  const struct {
    const char* path;
    bool executable;
  } cases[] = {
      {"C:\\WINDOWS\\Vornix.scr", false},
      {"C:\\Saver\\Vornix.exe", true},
      {"C:\\SAVER\\VORNIX.EXE", true},
      {"C:\\My.exe files\\Vornix.scr", true},
      {"C:\\a.exes\\Vornix.scr", true},
      {"C:\\Saver\\Vornix.Exe", false},
      {"C:\\Saver\\Vornix.eXE", false},
      {"C:\\Saver\\Vornix.ex", false},
      {"C:\\Saver\\exe\\Vornix.scr", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModuleIsExecutable(c.path), c.executable) << (c.path ? c.path : "(null)");
  }
}
