#include <cmath>

#include <gtest/gtest.h>

#include "scene/SpeedTable.h"

// A full turn must come back to exactly 0 degrees, so every speed divides 360 without remainder,
// and the table rises strictly from the standstill at index 0.
TEST(SpeedTable, EverySpeedDividesAFullTurnAndTheTableRises) {
  EXPECT_EQ(SpeedTable[0], 0.0);
  EXPECT_EQ(SpeedTable[6], 1.0);
  EXPECT_EQ(SpeedTable[20], 30.0);
  for (int i = 1; i < speedCount; ++i) {
    EXPECT_GT(SpeedTable[i], SpeedTable[i - 1]) << i;
    const double ticks = 360.0 / SpeedTable[i];
    EXPECT_EQ(ticks, std::floor(ticks)) << i;
  }
}

// The speeds a user picks on the Visual page and with the F and S keys, index by index.
TEST(SpeedTable, HoldsTheTwentyOneSpeeds) {
  const double speeds[speedCount] = {0.0,  0.03125, 0.0625, 0.125, 0.25, 0.5,  1.0,  2.0,  3.0,  4.0, 5.0,
                                     6.0,  8.0,     9.0,    10.0,  12.0, 15.0, 18.0, 20.0, 24.0, 30.0};
  for (int i = 0; i < speedCount; ++i) EXPECT_EQ(SpeedTable[i], speeds[i]) << i;
}
