/*
 * Checks ParseCommandLine with tables of command lines, where each row gives the expected mode,
 * parent window and simulation flag, and how often each window look-up may be called. CheckCases
 * parses every row with two fake look-ups that count their calls and return fixed handles. The
 * counters are globals shared by all rows and are cleared before each one. A null line and missing
 * look-ups do not fit the tables and are tested directly at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "shell/CommandLine.h"

namespace {

// Made-up handles that are only compared. They differ from each other and from the window numbers
// in the rows, so a result shows which look-up it came from.
const HWND previewHost = reinterpret_cast<HWND>(static_cast<intptr_t>(0x7777));
const HWND foreground = reinterpret_cast<HWND>(static_cast<intptr_t>(0x5555));
int previewHostCalls = 0;
int foregroundCalls = 0;

// Expected once for the word scrprev after /p or /l, in any case, and not for a number or a near
// miss such as scrprev2.
HWND FakePreviewHost() {
  ++previewHostCalls;
  return previewHost;
}

// Expected once when nothing but spaces or colons follows /c. Text that is no number, as in "/c
// abc", gives a null window without a call.
HWND FakeForegroundWindow() {
  ++foregroundCalls;
  return foreground;
}

// Goes through intptr_t, so a negative number is sign-extended where pointers are 64 bits wide.
// Zero would be the null handle, which is why rows whose number reads as 0 expect nullptr.
HWND Window(intptr_t number) { return reinterpret_cast<HWND>(number); }

// One command line and all that is expected of it; the rows fill the fields by position.
struct TCase {
  std::string line;
  // Matters only when there is no argument: true then expects ModeInstall, false ModeConfigure.
  // With a switch present the result is the same for both.
  bool executable;
  SaverMode mode;
  HWND parent;
  bool simulate;
  // Usually 0, which checks that the parser asks for a window only when the line calls for it.
  int hostCalls;
  int foregroundCalls;
};

// Keeps failure messages readable: up to 80 characters are shown whole, longer texts as their
// first 60 and the full length. The long quoted name below would end in "... (100005 chars)".
std::string Printable(const std::string& text) {
  return text.size() > 80 ? text.substr(0, 60) + "... (" + std::to_string(text.size()) + " chars)" : text;
}

void CheckCases(const TCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TCase& c = cases[i];
    // The expected counts are for a single parse, so calls from earlier rows must not add up.
    previewHostCalls = 0;
    foregroundCalls = 0;
    const TCommandLine parsed = ParseCommandLine(c.line.c_str(), c.executable, FakePreviewHost, FakeForegroundWindow);
    // Names the line in each failure message, since the checks below are shared by all rows.
    SCOPED_TRACE("command line [" + Printable(c.line) + "]" + (c.executable ? " from an .exe" : ""));
    EXPECT_EQ(parsed.mode, c.mode);
    EXPECT_EQ(parsed.parent, c.parent);
    EXPECT_EQ(parsed.simulateMonitors, c.simulate);
    EXPECT_EQ(previewHostCalls, c.hostCalls);
    EXPECT_EQ(foregroundCalls, c.foregroundCalls);
  }
}

}  // namespace

TEST(ParseCommandLine, EverySwitchOfTheGrammar) {
  // The program name ends at the first space or, when quoted, at the closing quote. So
  // "Vornix.scr/s" is all name, a quoted name may be followed directly by /s, and an unclosed
  // quote takes in the whole line. One slash or dash is optional, and the next character alone
  // picks the mode, which is why -uninstall works like /u. Spaces and colons before the operand
  // are skipped. The simulation needs its m right after the s, so "/s m" does not ask for it. The
  // word scrprev must end the line; even a trailing space spoils the match.
  const TCase cases[] = {
      // No argument: the module decides between configuring and installing.
      {"Vornix.scr", false, ModeConfigure, nullptr, false, 0, 0},
      {"Vornix.scr", true, ModeInstall, nullptr, false, 0, 0},
      {"Vornix.scr    ", false, ModeConfigure, nullptr, false, 0, 0},
      {"Vornix.scr/s", false, ModeConfigure, nullptr, false, 0, 0},
      // Quoted program names.
      {"\"C:\\Program Files\\Vornix.scr\" /s", false, ModeFullScreen, nullptr, false, 0, 0},
      {"\"C:\\Program Files\\Vornix.scr\"/s", false, ModeFullScreen, nullptr, false, 0, 0},
      {"\"C:\\Program Files\\Vornix.scr /s", false, ModeConfigure, nullptr, false, 0, 0},
      {"\"C:\\Program Files\\Vornix.scr /s", true, ModeInstall, nullptr, false, 0, 0},
      {"\"\" /s", false, ModeFullScreen, nullptr, false, 0, 0},
      // Full screen, and the monitor simulation only directly after the letter.
      {"Vornix.scr /s", false, ModeFullScreen, nullptr, false, 0, 0},
      {"Vornix.scr -S", false, ModeFullScreen, nullptr, false, 0, 0},
      {"Vornix.scr s", false, ModeFullScreen, nullptr, false, 0, 0},
      {"Vornix.scr /s", true, ModeFullScreen, nullptr, false, 0, 0},
      {"Vornix.scr /sm", false, ModeFullScreen, nullptr, true, 0, 0},
      {"Vornix.scr /SM", false, ModeFullScreen, nullptr, true, 0, 0},
      {"Vornix.scr -sM", false, ModeFullScreen, nullptr, true, 0, 0},
      {"Vornix.scr /smx", false, ModeFullScreen, nullptr, true, 0, 0},
      {"Vornix.scr /s m", false, ModeFullScreen, nullptr, false, 0, 0},
      {"Vornix.scr /s:m", false, ModeFullScreen, nullptr, false, 0, 0},
      // Configure, with a window number or the foreground window.
      {"Vornix.scr /c:1234", false, ModeConfigure, Window(1234), false, 0, 0},
      {"Vornix.scr /c 1234", false, ModeConfigure, Window(1234), false, 0, 0},
      {"Vornix.scr -C1234", false, ModeConfigure, Window(1234), false, 0, 0},
      {"Vornix.scr /c : :1234", false, ModeConfigure, Window(1234), false, 0, 0},
      {"Vornix.scr /c", false, ModeConfigure, foreground, false, 0, 1},
      {"Vornix.scr /c   ", false, ModeConfigure, foreground, false, 0, 1},
      {"Vornix.scr /c:", false, ModeConfigure, foreground, false, 0, 1},
      {"Vornix.scr /c abc", false, ModeConfigure, nullptr, false, 0, 0},
      // Preview, with a window number or the platform's preview tool.
      {"Vornix.scr /p 5678", false, ModePreview, Window(5678), false, 0, 0},
      {"Vornix.scr /l:5678", false, ModePreview, Window(5678), false, 0, 0},
      {"Vornix.scr -P5678", false, ModePreview, Window(5678), false, 0, 0},
      {"Vornix.scr L 5678", false, ModePreview, Window(5678), false, 0, 0},
      {"Vornix.scr /p", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p scrprev", false, ModePreview, previewHost, false, 1, 0},
      {"Vornix.scr /P:ScrPrev", false, ModePreview, previewHost, false, 1, 0},
      {"Vornix.scr /l SCRPREV", false, ModePreview, previewHost, false, 1, 0},
      {"Vornix.scr /p: :sCrPrEv", false, ModePreview, previewHost, false, 1, 0},
      {"Vornix.scr /p scrprev2", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p scrprev ", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p scrpre", false, ModePreview, nullptr, false, 0, 0},
      // The change of password.
      {"Vornix.scr /a 42", false, ModeChangePassword, Window(42), false, 0, 0},
      {"Vornix.scr -A:42", false, ModeChangePassword, Window(42), false, 0, 0},
      {"Vornix.scr /a", false, ModeChangePassword, nullptr, false, 0, 0},
      // Uninstall, and letters that name nothing.
      {"Vornix.scr /u", false, ModeUninstall, nullptr, false, 0, 0},
      {"Vornix.scr /U", true, ModeUninstall, nullptr, false, 0, 0},
      {"Vornix.scr -uninstall", false, ModeUninstall, nullptr, false, 0, 0},
      {"Vornix.scr /x", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr /x", true, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr 1234", false, ModeNone, nullptr, false, 0, 0},
  };
  CheckCases(cases, std::size(cases));
}

// The window numbers are read the way atoi reads them.
TEST(ParseCommandLine, WindowNumbersAreReadLikeAtoi) {
  // White space, one sign, then decimal digits up to the first other character. "0x10" stops at
  // the x and "+-3" at the second sign; both read as 0 and give no window. The tab in "/c\t77" is
  // not a separator of the grammar, but the number reader skips it as white space.
  const TCase cases[] = {
      {"Vornix.scr /p -12", false, ModePreview, Window(-12), false, 0, 0},
      {"Vornix.scr /p +12", false, ModePreview, Window(12), false, 0, 0},
      {"Vornix.scr /p 12abc", false, ModePreview, Window(12), false, 0, 0},
      {"Vornix.scr /p 12 34", false, ModePreview, Window(12), false, 0, 0},
      {"Vornix.scr /p 0x10", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p 007", false, ModePreview, Window(7), false, 0, 0},
      {"Vornix.scr /p -", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p +-3", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /c\t77", false, ModeConfigure, Window(77), false, 0, 0},
      {"Vornix.scr /a 2147483647", false, ModeChangePassword, Window(INT_MAX), false, 0, 0},
      {"Vornix.scr /a -2147483648", false, ModeChangePassword, Window(INT_MIN), false, 0, 0},
  };
  CheckCases(cases, std::size(cases));
}

// Lines no platform sends: none may crash, and each still follows the grammar.
TEST(ParseCommandLine, HostileLinesFollowTheGrammarWithoutCrashing) {
  const std::string manyDigits(100000, '9');
  const std::string longName = "\"" + std::string(100000, 'n') + "\" /s";
  // No closing quote, so the whole line is the program name and counts as a line without
  // arguments.
  const std::string longUnterminated = "\"" + std::string(100000, 'n');
  // Any number of spaces may stand between the name and the switch.
  const std::string manySpaces = "Vornix.scr" + std::string(100000, ' ') + "/sm";
  // Colons before the operand are skipped however many there are, and the word after them still
  // has to match.
  const std::string manyColons = "Vornix.scr /p" + std::string(100000, ':') + "scrprev";
  // 4294967297 is 2^32 + 1: a number that wrapped would give window 1, while saturating gives
  // INT_MAX. In the doubled switches the second character is taken as the letter, so "//s" and "/
  // s" name nothing. In "\"Vor\"nix.scr /s" the name ends at the second quote and the n after it
  // becomes the letter. A tab does not end the name, and after a space it is itself taken as the
  // letter. After /p, the number reader skips a tab but the comparison with scrprev does not.
  const TCase cases[] = {
      // Numbers past the 32-bit range saturate, as the platform's atoi does.
      {"Vornix.scr /p 2147483648", false, ModePreview, Window(INT_MAX), false, 0, 0},
      {"Vornix.scr /p 4294967297", false, ModePreview, Window(INT_MAX), false, 0, 0},
      {"Vornix.scr /p -2147483649", false, ModePreview, Window(INT_MIN), false, 0, 0},
      {"Vornix.scr /c " + manyDigits, false, ModeConfigure, Window(INT_MAX), false, 0, 0},
      {"Vornix.scr /a -" + manyDigits, false, ModeChangePassword, Window(INT_MIN), false, 0, 0},
      // Very long lines.
      {longName, false, ModeFullScreen, nullptr, false, 0, 0},
      {longUnterminated, false, ModeConfigure, nullptr, false, 0, 0},
      {manySpaces, false, ModeFullScreen, nullptr, true, 0, 0},
      {manyColons, false, ModePreview, previewHost, false, 1, 0},
      // Lone or doubled switch characters.
      {"Vornix.scr /", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr -", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr //s", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr -/s", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr / s", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr /:", false, ModeNone, nullptr, false, 0, 0},
      // Embedded quotes end the program name only where they close it.
      {"Vornix.scr \"/s\"", false, ModeNone, nullptr, false, 0, 0},
      {"\"Vor\"nix.scr /s", false, ModeNone, nullptr, false, 0, 0},
      {"\"", false, ModeConfigure, nullptr, false, 0, 0},
      {"\"\"", true, ModeInstall, nullptr, false, 0, 0},
      {"Vornix.scr /p \"5678\"", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p \"scrprev\"", false, ModePreview, nullptr, false, 0, 0},
      // Separators the grammar does not know: tabs and other spaces are not spaces here.
      {"Vornix.scr\t/s", false, ModeConfigure, nullptr, false, 0, 0},
      {"Vornix.scr \t/s", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr /p\t5678", false, ModePreview, Window(5678), false, 0, 0},
      {"Vornix.scr /p\tscrprev", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p,5678", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p=5678", false, ModePreview, nullptr, false, 0, 0},
      // Bytes outside ASCII.
      {"Vornix.scr /\xff", false, ModeNone, nullptr, false, 0, 0},
      {"Vornix.scr /p \xe9scrprev", false, ModePreview, nullptr, false, 0, 0},
      {"Vornix.scr /p scrpr\xc9v", false, ModePreview, nullptr, false, 0, 0},
      {"", false, ModeConfigure, nullptr, false, 0, 0},
      {"", true, ModeInstall, nullptr, false, 0, 0},
  };
  CheckCases(cases, std::size(cases));
}

TEST(ParseCommandLine, ANullLineOrMissingLookUpsGiveNoWindow) {
  // A null line gives the same modes as an empty one, again chosen by the executable flag.
  EXPECT_EQ(ParseCommandLine(nullptr, false, FakePreviewHost, FakeForegroundWindow).mode, ModeConfigure);
  EXPECT_EQ(ParseCommandLine(nullptr, true, FakePreviewHost, FakeForegroundWindow).mode, ModeInstall);
  // These lines would normally call a look-up. With null in its place the mode must still be
  // recognised, and the parent stays null.
  const TCommandLine preview = ParseCommandLine("x /p scrprev", false, nullptr, nullptr);
  EXPECT_EQ(preview.mode, ModePreview);
  EXPECT_EQ(preview.parent, nullptr);
  const TCommandLine configure = ParseCommandLine("x /c", false, nullptr, nullptr);
  EXPECT_EQ(configure.mode, ModeConfigure);
  EXPECT_EQ(configure.parent, nullptr);
}
