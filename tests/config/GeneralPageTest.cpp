/*
 * Checks how a password delay stored in seconds is shown in the chosen unit, and how typed text is
 * turned back into seconds.
 */
#include "config/GeneralPage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t seconds = 0;
constexpr int32_t minutes = 1;

TEST(PasswordDelay, IsShownInWholeMinutesOnlyWhenTheUnitIsMinutes) {
  // Minutes drop the remainder towards zero, so 59 shows 0 and -90 shows -1. The units -1 and 7
  // are treated like seconds.
  const struct {
    int32_t stored, unit, shown;
  } cases[] = {
      {90, minutes, 1}, {120, minutes, 2}, {59, minutes, 0}, {-90, minutes, -1},
      {90, seconds, 90}, {90, -1, 90},     {90, 7, 90},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownPasswordDelay(c.stored, c.unit), c.shown) << c.stored << "/" << c.unit;
}

TEST(PasswordDelay, TypedTextIsReadAsANumberInTheChosenUnit) {
  // 40000000 minutes are 2400000000 seconds, more than an int32_t holds, so the result stops at
  // the limit instead of wrapping.
  constexpr int32_t largest = std::numeric_limits<int32_t>::max();
  const struct {
    const char* text;
    int32_t unit, stored;
  } cases[] = {
      {"1", minutes, 60},
      {"15", seconds, 15},
      {"15", -1, 15},
      {"", seconds, 0},
      {"soon", minutes, 0},
      {" 7 sec", seconds, 7},
      {"-2", minutes, -120},
      {"150", seconds, 150},  // typed by hand, beyond the arrows' range
      {"99999999999", seconds, largest},
      {"40000000", minutes, largest},
      {"-40000000", minutes, std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedPasswordDelay(c.text, c.unit), c.stored) << '"' << c.text << '"';
}

}  // namespace
