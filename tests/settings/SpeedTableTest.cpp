#include <cmath>

#include <gtest/gtest.h>

#include "settings/SpeedTable.h"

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
