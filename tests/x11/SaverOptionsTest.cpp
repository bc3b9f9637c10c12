// The X11 saver's command line, as a user or the screen-saver daemon writes it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/StoredSettings.h"
#include "scene/Motion.h"
#include "scene/SpeedTable.h"
#include "x11/SaverOptions.h"

namespace {

// Parses a command line written as one string (the program name is added).
bool Parse(const std::string& line, TSaverOptions& options, std::string& error) {
  // The first word stands in for argv[0], the program name, so an empty line still yields one
  // argument and parses as a call without options.
  std::vector<std::string> words{"vornix"};
  // Extraction with >> splits at any run of whitespace and knows no quoting, so a test line cannot
  // hold a value with a space in it.
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  std::vector<char*> argv;
  // The pointers are taken only once words is complete: a later push_back could move the strings
  // and leave argv pointing at freed storage. They point into words itself, which stays alive
  // until the parser has returned.
  for (std::string& w : words) argv.push_back(w.data());
  // The closing null pointer follows the convention of main's argv. It is not counted in the
  // argument count, which comes from words.
  argv.push_back(nullptr);
  return ParseSaverOptions(static_cast<int>(words.size()), argv.data(), options, error);
}

TEST(SaverOptions, DefaultsAreTheWindowsSaversStoredDefaults) {
  TSaverOptions options;
  std::string error;
  ASSERT_TRUE(Parse("", options, error)) << error;
  // The expected values come from a default-constructed TVisualSettings rather than from literals,
  // so changing a default in only one of the two places fails here.
  const TVisualSettings stored;
  EXPECT_EQ(options.shape, stored.shape);
  EXPECT_EQ(options.opaque, stored.opaque);
  EXPECT_EQ(options.rotate3d, stored.rotate3d);
  EXPECT_EQ(options.speedIndex, stored.speedIndex);
  // The options carry only an index while the stored settings carry the speed as well, so the
  // index must lead to that same speed through SpeedTable.
  EXPECT_EQ(SpeedTable[options.speedIndex], stored.speed);
  EXPECT_EQ(options.window, TWindowOption::Unset);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.delay, 20000);  // the 20 ms tick
  EXPECT_FALSE(options.showFps);
  EXPECT_EQ(options.visual.kind, TVisualKind::Default);
}

// The three lines must give identical results. They vary the dashes, the separator and the
// notation of the window id: 0x2a is 2 * 16 + 10 = 42, and the prefix and digits may be upper
// case.
TEST(SaverOptions, OneDashAndTwoDashesAndEqualsSpellTheSameOptions) {
  for (const char* line : {"--shape simplex --wireframe --3d off --speed-index 20 --window-id 0x2a",
                           "-shape simplex -wireframe -3d off -speed-index 20 -window-id 42",
                           "--shape=simplex -wireframe -3d=off --speed-index=20 -window-id=0X2A"}) {
    SCOPED_TRACE(line);
    TSaverOptions options;
    std::string error;
    ASSERT_TRUE(Parse(line, options, error)) << error;
    EXPECT_EQ(options.shape, 2);
    EXPECT_FALSE(options.opaque);
    EXPECT_FALSE(options.rotate3d);
    EXPECT_EQ(options.speedIndex, 20);
    EXPECT_EQ(options.window, TWindowOption::WindowId);
    EXPECT_EQ(options.windowId, 42u);
  }
}

TEST(SaverOptions, TheLastOfOpaqueAndWireframeWinsAndRootAndSizeAreTaken) {
  TSaverOptions options;
  std::string error;
  // Both -wireframe and -opaque act on options.opaque, so the later -opaque leaves it true. The
  // size 320x200 splits into width 320 and height 200.
  ASSERT_TRUE(Parse("-wireframe -opaque -shape brick -root -geometry 320x200 -3d on", options, error))
      << error;
  EXPECT_TRUE(options.opaque);
  EXPECT_EQ(options.shape, 1);
  EXPECT_EQ(options.window, TWindowOption::Root);
  EXPECT_EQ(options.width, 320);
  EXPECT_EQ(options.height, 200);
  EXPECT_TRUE(options.rotate3d);
  ASSERT_TRUE(Parse("--help", options, error));
  EXPECT_TRUE(options.help);
}

// xscreensaver's settings program reads the word after an option as its value and "-3d" as a
// number, so its description writes --no-3d; lines that older files hold still say -3d off.
TEST(SaverOptions, NoThreeDIsThreeDOffAndTheLastOfThemCounts) {
  struct TCase {
    const char* line;
    bool rotate3d;
  };
  // The switches are applied from left to right on one flag: "--no-3d --3d on" ends true and "-3d
  // on -no-3d" ends false. In the third line --no-3d stands before another option and must not
  // take it as its value.
  const TCase cases[] = {
      {"--no-3d", false},          {"-no-3d", false},           {"--root --no-3d --fps", false},
      {"--no-3d --3d on", true},   {"-3d on -no-3d", false},    {"--3d off", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TSaverOptions options;
    std::string error;
    ASSERT_TRUE(Parse(c.line, options, error)) << error;
    EXPECT_EQ(options.rotate3d, c.rotate3d);
  }
}

// The tumble's rates: none given leaves the drifting ones; any given replaces them, the planes
// not given at their mean.
TEST(SaverOptions, TumbleRatesAreTakenByPlaneAndTheOthersKeepTheirMean) {
  TSaverOptions none;
  std::string error;
  // Choosing the tumble motion does not count as giving rates; only a -tumble- plane option sets
  // tumbleRatesGiven.
  ASSERT_TRUE(Parse("--motion tumble", none, error)) << error;
  EXPECT_FALSE(none.tumbleRatesGiven);
  TSaverOptions given;
  ASSERT_TRUE(Parse("--tumble-xw 2.5 -tumble-zw -0.125 --tumble-xy=10 -tumble-yz -0", given, error)) << error;
  EXPECT_TRUE(given.tumbleRatesGiven);
  // Slots 0, 2, 3 and 5 are the planes xy, xw, yz and zw; slots 1 and 4 belong to the two planes
  // left out and keep TumbleMeanRate. The given rates are exact in binary, so comparing with == is
  // sound, and "-0" passes because minus zero equals zero.
  const double expected[6] = {10.0, TumbleMeanRate(1), 2.5, 0.0, TumbleMeanRate(4), -0.125};
  for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(given.tumbleRates[k], expected[k]) << k;
}

TEST(SaverOptions, BadLinesAreRefusedWithAMessageNamingTheProblem) {
  struct TCase {
    const char* line;
    const char* message;
  };
  // Messages repeat the option with the dashes the user typed, but without "=value". A word after
  // an option that needs a value is taken even if it starts with a dash, so "-speed-index -1" is a
  // range error, not an unknown option. "0x10" as a geometry means 0 by 10, not hex. Rates may
  // have three decimals, as in -0.125, but not four, and need digits on both sides of a point.
  const TCase cases[] = {
      {"--bogus", "unknown or ambiguous option \"--bogus\" (see --help)"},
      {"-w", "unknown or ambiguous option \"-w\" (see --help)"},  // wireframe or window-id
      {"-x", "unknown or ambiguous option \"-x\" (see --help)"},
      {"--shape", "--shape needs a value"},
      {"-shape sphere", "-shape: \"sphere\" is not a shape word (--help lists them)"},
      {"-shape Cub", "-shape: \"Cub\" is not a shape word (--help lists them)"},
      {"--shape=sphere", "--shape: \"sphere\" is not a shape word (--help lists them)"},
      {"-3d yes", "-3d: \"yes\" is not on or off"},
      {"--no-3d off", "unexpected argument \"off\" (see --help)"},
      {"-speed-index 21", "-speed-index: \"21\" is not a speed index from 0 to 20"},
      {"-speed-index -1", "-speed-index: \"-1\" is not a speed index from 0 to 20"},
      {"-speed-index 4x", "-speed-index: \"4x\" is not a speed index from 0 to 20"},
      {"-speed-index 99999999999", "-speed-index: \"99999999999\" is not a speed index from 0 to 20"},
      {"-window-id 0x", "-window-id: \"0x\" is not a window id (decimal or 0x hex)"},
      {"-geometry 0x10", "-geometry: \"0x10\" is not a size WxH with both sides from 1 to 16384"},
      {"-geometry 640", "-geometry: \"640\" is not a size WxH with both sides from 1 to 16384"},
      {"-wireframe stray", "unexpected argument \"stray\" (see --help)"},
      {"stray -wireframe", "unexpected argument \"stray\" (see --help)"},
      {"-win", "unknown or ambiguous option \"-win\" (see --help)"},  // window or window-id
      {"-window 5", "unexpected argument \"5\" (see --help)"},
      {"-delay 10000001", "-delay: \"10000001\" is not a delay in microseconds from 0 to 10000000"},
      {"-delay -5", "-delay: \"-5\" is not a delay in microseconds from 0 to 10000000"},
      {"-delay", "-delay needs a value"},
      {"-display=", "-display: \"\" is not a display name"},
      {"-visual Colourful",
       "-visual: \"Colourful\" is not a visual (default, best, a class such as TrueColor, or an id)"},
      {"-visual 0", "-visual: \"0\" is not a visual (default, best, a class such as TrueColor, or an id)"},
      {"-tumble-xy 10.001", "-tumble-xy: \"10.001\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-zw -11", "-tumble-zw: \"-11\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-xw 0.0001", "-tumble-xw: \"0.0001\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-yz +1", "-tumble-yz: \"+1\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-yw 1.", "-tumble-yw: \"1.\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-xz .5", "-tumble-xz: \".5\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-xz 1e1", "-tumble-xz: \"1e1\" is not a rate from minus 10 to 10, such as 0.5"},
      {"-tumble-xz --1", "-tumble-xz: \"--1\" is not a rate from minus 10 to 10, such as 0.5"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TSaverOptions options;
    std::string error;
    EXPECT_FALSE(Parse(c.line, options, error));
    // The whole text is compared, so rewording a message in the parser means changing the table
    // above too.
    EXPECT_EQ(error, c.message);
  }
}

TEST(SaverOptions, WindowIdWinsOverRootAndWindowInEitherOrderAndOfThoseTheLastCounts) {
  struct TCase {
    const char* line;
    TWindowOption window;
  };
  // A window id holds wherever it stands in the line. Without one, -root and -window override each
  // other, and -window takes the choice back to Unset, the same state as giving neither.
  const TCase cases[] = {
      {"-root --window-id 0x200e22", TWindowOption::WindowId},  // the settings program's preview
      {"--window-id 0x200e22 -root", TWindowOption::WindowId},
      {"-window -window-id 0x200e22 -window", TWindowOption::WindowId},
      {"-root -window", TWindowOption::Unset},
      {"-window -root", TWindowOption::Root},
      {"-window", TWindowOption::Unset},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TSaverOptions options;
    std::string error;
    ASSERT_TRUE(Parse(c.line, options, error)) << error;
    EXPECT_EQ(options.window, c.window);
    // The id is compared only where the line gives one; the other cases say nothing about
    // windowId.
    if (c.window == TWindowOption::WindowId) {
      EXPECT_EQ(options.windowId, 0x200e22u);
    }
  }
}

TEST(SaverOptions, TheStandardOptionsOfAScreenSaverProgramAreTaken) {
  TSaverOptions options;
  std::string error;
  // The options -install and -mono only have to be accepted here; no field is checked for them. A
  // delay of 0 is the lowest allowed.
  ASSERT_TRUE(Parse("-fps -delay 0 -display :7.0 -install -mono -visual truecolor -version", options, error))
      << error;
  EXPECT_TRUE(options.showFps);
  EXPECT_EQ(options.delay, 0);
  EXPECT_EQ(options.display, ":7.0");
  EXPECT_EQ(options.visual.kind, TVisualKind::Class);
  EXPECT_EQ(options.visual.visualClass, TrueColor);
  EXPECT_TRUE(options.version);
  // The later --no-fps undoes --fps. The delay is the highest allowed, as 10000001 is refused in
  // the table of bad lines, and a visual given as a number becomes an id instead of a class.
  ASSERT_TRUE(Parse("--fps --no-fps --delay=10000000 --visual 0x21", options, error)) << error;
  EXPECT_FALSE(options.showFps);
  EXPECT_EQ(options.delay, 10000000);
  EXPECT_EQ(options.visual.kind, TVisualKind::Id);
  EXPECT_EQ(options.visual.id, 0x21u);
  // Class names match in any case, and "33" is the decimal spelling of the id 0x21. Only
  // acceptance is checked for these words, not the kind they give.
  for (const char* word : {"default", "Default", "best", "StaticGray", "grayscale", "PSEUDOCOLOR", "DirectColor",
                           "StaticColor", "33"}) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(Parse(std::string("-visual ") + word, options, error)) << error;
  }
}

TEST(WindowId, DecimalOrHexTheWholeTextWithinTheResourceIdRange) {
  struct TCase {
    const char* text;
    bool valid;
    uint32_t id;
  };
  // The largest id is 2^29 - 1, which is 0x1FFFFFFF or 536870911, and one more is refused in both
  // notations. Zero is refused too, as are signs, spaces at either end and trailing characters:
  // the digits must fill the whole text.
  const TCase cases[] = {
      {"1", true, 1},
      {"4194311", true, 4194311},
      {"0x400007", true, 0x400007},
      {"0XaBc", true, 0xabc},
      {"0x1FFFFFFF", true, 0x1FFFFFFF},
      {"536870911", true, 0x1FFFFFFF},
      {"0x20000000", false, 0},  // above 29 bits
      {"536870912", false, 0},
      {"0x100000000", false, 0},
      {"4294967296", false, 0},
      {"0", false, 0},
      {"0x0", false, 0},
      {"", false, 0},
      {"0x", false, 0},
      {"-5", false, 0},
      {"+5", false, 0},
      {" 5", false, 0},
      {"5 ", false, 0},
      {"12abc", false, 0},
      {"0x12g", false, 0},
      {"x12", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The starting value 77 is none of the expected ids, so it shows both that a valid text
    // overwrites id and that a refused one leaves it untouched.
    uint32_t id = 77;
    EXPECT_EQ(ParseWindowId(c.text, id), c.valid);
    EXPECT_EQ(id, c.valid ? c.id : 77u);
  }
}

}  // namespace
