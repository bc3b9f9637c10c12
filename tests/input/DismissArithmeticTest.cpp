/*
 * Checks the sums behind dismissing the saver: the password delay as shown and as typed, the mouse
 * threshold for a sensitivity index, whether the password is due and whether the mouse has moved
 * far enough. Each test runs one function over a table of ordinary and extreme values.
 */
#include "input/DismissArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

constexpr int32_t seconds = 0;
// Only 1 selects minutes; the tables expect other units, such as -1 and 7, to act as seconds.
constexpr int32_t minutes = 1;

// Dividing by 60 rounds towards zero, so 90 s shows as 1 minute, 59 s as 0 and -90 s as -1.
TEST(PasswordDelay, IsShownInWholeMinutesOnlyWhenTheUnitIsMinutes) {
  const struct {
    int32_t stored, unit, shown;
  } cases[] = {
      {90, minutes, 1}, {120, minutes, 2}, {59, minutes, 0}, {-90, minutes, -1},
      {90, seconds, 90}, {90, -1, 90},     {90, 7, 90},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownPasswordDelay(c.stored, c.unit), c.shown) << c.stored << "/" << c.unit;
}

// Minutes are multiplied by 60 and held at the 32-bit limits: 40000000 minutes would be 2400000000
// s, so the largest value is stored.
TEST(PasswordDelay, TypedTextIsReadAsANumberInTheChosenUnit) {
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

TEST(ThresholdForSensitivity, GivesTheThresholdOfEachListEntry) {
  const struct {
    int32_t index;
    int32_t threshold;
  } cases[] = {{0, 0}, {1, 200}, {2, 400}, {3, 999999}, {-1, 999999}, {4, 999999}, {INT32_MAX, 999999}};
  for (const auto& c : cases) EXPECT_EQ(ThresholdForSensitivity(c.index), c.threshold) << c.index;
}

// The delay is compared in unsigned 32-bit milliseconds, as the tick count runs.
TEST(PasswordDue, OnlyAfterMoreThanTheDelayHasPassed) {
  // INT32_MIN times 1000 is a multiple of 2^32 and wraps to 0 ms, so in the last row the password
  // is due.
  const struct {
    uint32_t elapsedMs;
    int32_t delaySeconds;
    bool due;
  } cases[] = {
      {15000, 15, false},
      {15001, 15, true},
      {0, 0, false},
      {1, 0, true},
      {UINT32_MAX, 15, true},
      // A negative delay wraps to a large unsigned product: -1 s is 4294966296 ms.
      {4294966296u, -1, false},
      {4294966297u, -1, true},
      // 4294968 s is past 2^32 ms and wraps to 704 ms.
      {704, 4294968, false},
      {705, 4294968, true},
      {UINT32_MAX, INT32_MIN, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PasswordDue(c.elapsedMs, c.delaySeconds), c.due) << c.elapsedMs << " ms, " << c.delaySeconds << " s";
  }
}

// Each axis is compared on its own: 50 across and 50 down is not beyond 50, though the diagonal is
// longer. From INT_MIN to INT_MAX is 4294967295, too much for a signed 32-bit difference. A
// negative threshold is exceeded even without movement.
TEST(MovedBeyond, DifferencesOfFarApartCoordinatesDoNotOverflow) {
  const struct {
    int32_t startX, startY, nowX, nowY, threshold;
    bool beyond;
  } cases[] = {
      {500, 400, 550, 450, 50, false},
      {500, 400, 551, 400, 50, true},
      {500, 400, 500, 349, 50, true},
      {INT_MIN, 0, INT_MAX, 0, INT_MAX, true},
      {0, INT_MIN, 0, INT_MIN, INT_MIN, true},
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, false},
      {0, 0, 1, 1, -1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MovedBeyond(c.startX, c.startY, c.nowX, c.nowY, c.threshold), c.beyond)
        << c.startX << "," << c.startY << " -> " << c.nowX << "," << c.nowY << " threshold " << c.threshold;
  }
}

}  // namespace
