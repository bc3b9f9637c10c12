#include <gtest/gtest.h>

#include <string_view>

#include "input/TextCompare.h"

using namespace std::string_view_literals;

// Only A-Z and a-z fold into each other; every other byte, and the length, must match exactly.
TEST(EqualsIgnoringAsciiCase, FoldsOnlyAsciiLettersAndWantsTheWholeText) {
  const struct {
    std::string_view text, word;
    bool equal;
  } cases[] = {
      {"SIMPLEX", "simplex", true},
      {"sCrPrEv", "scrprev", true},
      {"brick", "brick", true},
      {"", "", true},
      {"bric", "brick", false},
      {"bricks", "brick", false},
      {"brick\0x"sv, "brick", false},  // a text goes on after a zero byte
      {"", "brick", false},
      {"[", "{", false},        // 32 apart, but no letters
      {"@", "`", false},
      {"\xC4", "\xE4", false},  // Latin-1 capital and small A with diaeresis
      {"z", "Z", true},
      {"a", "A", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.text, c.word), c.equal) << '"' << c.text << "\" vs \"" << c.word << '"';
  }
}
