#include <gtest/gtest.h>

#include <windows.h>

#include "win/WindowsVersion.h"

// The family agrees with the one GetVersion gives in its top bit (set on Windows 9x), and the
// process sees exactly one of the two families that matter.
TEST(WindowsVersion, TheFamilyAgreesWithGetVersion) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const bool topBit = (GetVersion() & 0x80000000u) != 0;
#pragma GCC diagnostic pop
  EXPECT_NE(WindowsPlatform(), 0u);
  EXPECT_EQ(IsWindows9xFamily(), topBit);
  EXPECT_EQ(IsWindowsNtFamily(), !topBit);
}
