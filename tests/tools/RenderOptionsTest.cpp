/*
 * Feeds lists of argument words to ParseRenderOptions and checks either the settings it fills in
 * or the message it leaves when it returns false. The words come without a program name, and
 * results go back through the options and error arguments. Accepted lines are compared field by
 * field, including the list of ticks to write, which is worked out from the tick count when no
 * list is given. Refused lines are matched on a telling part of the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/render/RenderOptions.h"

namespace {

using TArgs = std::vector<std::string>;

TEST(RenderOptions, DefaultsAreAShortRunOfTheDefaultSaver) {
  TRenderOptions options;
  std::string error;
  ASSERT_TRUE(ParseRenderOptions({}, options, error)) << error;
  EXPECT_EQ(options.shape, 0);
  EXPECT_TRUE(options.opaque);
  EXPECT_TRUE(options.rotate3d);
  EXPECT_EQ(options.speedIndex, 6);
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.height, 600);
  EXPECT_EQ(options.ticks, 60);
  // With no --write, every fifth tick from 1 is chosen and the last tick is added: 1, 6, ... 56
  // from the step, then 60, which the step would miss.
  EXPECT_EQ(options.writeTicks,
            (std::vector<int>{1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 60}));
  EXPECT_EQ(options.outDir, "out/frames");
  EXPECT_FALSE(options.help);
}

TEST(RenderOptions, EveryOptionInBothSpellings) {
  TRenderOptions options;
  std::string error;
  // A value may be the next word or follow an equals sign in the same word; the list mixes the
  // two.
  ASSERT_TRUE(ParseRenderOptions(
      {"--shape", "simplex", "--wireframe", "--3d=off", "--speed-index", "0", "--size=320x200",
       "--ticks", "12", "--write", "12,1,3-5,8-12:2", "--out", "some/where", "--dpi-scale=2"},
      options, error))
      << error;
  EXPECT_EQ(options.shape, 2);
  EXPECT_FALSE(options.opaque);
  EXPECT_FALSE(options.rotate3d);
  EXPECT_EQ(options.speedIndex, 0);
  EXPECT_EQ(options.width, 320);
  EXPECT_EQ(options.height, 200);
  EXPECT_EQ(options.ticks, 12);
  // The list comes out sorted and without repeats: 3-5 gives 3, 4, 5, and 8-12:2 gives 8, 10, 12,
  // so the 12 named first appears once, at the end.
  EXPECT_EQ(options.writeTicks, (std::vector<int>{1, 3, 4, 5, 8, 10, 12}));
  EXPECT_EQ(options.outDir, "some/where");
  EXPECT_EQ(options.dpiScale, 2);

  // The options object still holds the previous parse, whose list ran to 12, so {1, 3} shows that
  // the ticks are chosen again for a run of 3.
  ASSERT_TRUE(ParseRenderOptions({"--shape=brick", "--opaque", "--ticks=3"}, options, error));
  EXPECT_EQ(options.shape, 1);
  EXPECT_TRUE(options.opaque);
  EXPECT_EQ(options.writeTicks, (std::vector<int>{1, 3}));
  ASSERT_TRUE(ParseRenderOptions({"--help"}, options, error));
  EXPECT_TRUE(options.help);
}

TEST(RenderOptions, BadArgumentsAreNamedInTheMessage) {
  // The number checks cover both ends of a range, trailing letters and a number too long for an
  // int. With 1-20:5 the step lands on 1, 6, 11 and 16, yet the message names 20: the end of the
  // range itself must lie within the ticks.
  const struct {
    TArgs args;
    const char* message;
  } cases[] = {
      {{"--shape", "sphere"}, "--shape: \"sphere\" is not a shape word (--help lists them)"},
      {{"--shape"}, "--shape needs a value"},
      {{"--speed-index", "21"}, "from 0 to 20"},
      {{"--speed-index", "-1"}, "from 0 to 20"},
      {{"--speed-index", "6x"}, "from 0 to 20"},
      {{"--speed-index", "99999999999"}, "from 0 to 20"},
      {{"--size", "800"}, "WxH"},
      {{"--size", "0x600"}, "WxH"},
      {{"--size", "800x99999"}, "WxH"},
      {{"--ticks", "0"}, "tick count"},
      {{"--dpi-scale", "9"}, "a DPI scale from 1 to 8"},
      {{"--3d", "maybe"}, "on or off"},
      {{"--write", "0"}, "\"0\" is not a tick"},
      {{"--write", "5-3"}, "\"5-3\""},
      {{"--write", "1,,2"}, "\"\""},
      {{"--write", "1,"}, "empty item"},
      {{"--write", "3:2"}, "\"3:2\""},
      {{"--write", "61"}, "tick 61 lies beyond the 60 ticks"},
      {{"--ticks", "10", "--write", "1-20:5"}, "tick 20 lies beyond the 10 ticks"},
      {{"--opaque=yes"}, "takes no value"},
      {{"--out", ""}, "is not a folder"},
      {{"--frobnicate"}, "unknown or ambiguous option \"--frobnicate\""},
      {{"-s", "5"}, "unknown or ambiguous option \"-s\""},  // size, shape, speed-index, stretch
      {{"frames"}, "unexpected argument \"frames\""},
  };
  for (const auto& c : cases) {
    TRenderOptions options;
    std::string error;
    EXPECT_FALSE(ParseRenderOptions(c.args, options, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
}

}  // namespace
