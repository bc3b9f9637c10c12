// vornix and vornix-render take the same words for the visual settings: each line below gives the
// same settings, or the same message, through both programs' parsers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scene/SpeedTable.h"
#include "tools/render/RenderOptions.h"
#include "x11/SaverOptions.h"

namespace {

// Splits at white space, so a case line cannot hold an empty word or one with a space in it; an
// empty line gives no words at all.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Builds the arguments as main receives them: the program's name first and a null pointer after
// the last word. The pointers lead into the strings of words, so that vector must not change or go
// away before the parser returns.
bool ParseSaver(const std::string& line, TVisualSettings& settings, std::string& error) {
  std::vector<std::string> words = Words("vornix " + line);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  TSaverOptions options;
  const bool ok = ParseSaverOptions(static_cast<int>(words.size()), argv.data(), options, error);
  // Keeps just the settings both programs share, so that one comparison serves both. They are
  // copied even when parsing failed; the caller looks at the result first.
  settings = options;
  return ok;
}

// Unlike the saver's parser, this one takes the words alone, without a program name in front.
bool ParseRender(const std::string& line, TVisualSettings& settings, std::string& error) {
  TRenderOptions options;
  const bool ok = ParseRenderOptions(Words(line), options, error);
  settings = options;
  return ok;
}

}  // namespace

// The expected values are opaque, shape, rotate3d, speedIndex and speed, in that order. Where an
// option is repeated or contradicted the last one wins: --no-3d -no-3d --3d on leaves the rotation
// on, and two shapes leave the second.
TEST(SharedOptions, BothProgramsReadTheSameSettingsFromTheSameWords) {
  const struct {
    const char* line;
    TVisualSettings expected;
  } cases[] = {
      {"", {true, 0, true, 6, 1.0}},
      {"--shape simplex --wireframe --3d off --speed-index 20", {false, 2, false, 20, 30.0}},
      {"-shape 600-cell -wireframe -3d off -speed-index 0", {false, 5, false, 0, 0.0}},
      {"--shape=hypercube -3d=on --speed-index=11 --opaque", {true, 0, true, 11, 6.0}},
      {"--shape Hypercube --shape=SIMPLEX", {true, 2, true, 6, 1.0}},
      {"--no-3d -no-3d --3d on -wireframe -opaque", {true, 0, true, 6, 1.0}},
      {"-no-3d -shape brick -shape 120-cell", {true, 6, false, 6, 1.0}},
      // A prefix no other option shares is the option, in both.
      {"--wire --shape brick -speed 3 --op", {true, 1, true, 3, SpeedTable[3]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TVisualSettings saver, render;
    std::string saverError, renderError;
    ASSERT_TRUE(ParseSaver(c.line, saver, saverError)) << saverError;
    ASSERT_TRUE(ParseRender(c.line, render, renderError)) << renderError;
    // Each parser is held to the written values, not just to the other, so a mistake made alike in
    // both still fails.
    for (const TVisualSettings* read : {&saver, &render}) {
      EXPECT_EQ(read->opaque, c.expected.opaque);
      EXPECT_EQ(read->shape, c.expected.shape);
      EXPECT_EQ(read->rotate3d, c.expected.rotate3d);
      EXPECT_EQ(read->speedIndex, c.expected.speedIndex);
      // Compared exactly, since the speed is expected to be the table's own entry for the index: 3
      // gives SpeedTable[3], and 11 gives 6.0.
      EXPECT_EQ(read->speed, c.expected.speed);
    }
  }
}

// The wording is not fixed here, only that it is the same: a message changed in one parser must
// change in the other. The lines cover bad values, values left out or not wanted, stray words,
// bare dashes and prefixes that fit several options.
TEST(SharedOptions, BothProgramsRefuseTheSameBadValuesWithTheSameMessage) {
  for (const char* line : {"--shape Cub", "-shape=sphere", "--3d yes", "-3d 1", "--speed-index 21",
                           "-speed-index=-1", "--shape", "-3d", "--s brick", "--opaque=on", "stray", "-- x",
                           "--bogus", "-",
                           // --shape and --shape-file, both programs' options, share the prefix.
                           "--shap brick"}) {
    SCOPED_TRACE(line);
    TVisualSettings saver, render;
    std::string saverError, renderError;
    EXPECT_FALSE(ParseSaver(line, saver, saverError));
    EXPECT_FALSE(ParseRender(line, render, renderError));
    EXPECT_EQ(saverError, renderError);
  }
}
