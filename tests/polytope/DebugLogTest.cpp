#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "LatticeTestSupport.h"

namespace {

// Runs at the normal exit of a dying child, so the parent can see the flag from the log.
void LogHaltFlag() { AppendDebugLog(haltAnimation ? "halted" : "running"); }

}  // namespace

TEST(DebugLog, FirstMessageOfARunTruncatesAndLaterOnesAppend) {
  TLogFile log("debuglog-append");
  log.Write("left over from an earlier run\n");
  logStarted = false;
  AppendDebugLog("first");
  EXPECT_TRUE(logStarted);
  AppendDebugLog("second");
  EXPECT_EQ(log.Read(), "first\nsecond\n");
}

TEST(DebugLog, FormattedLinesKeepTheirOwnNewline) {
  TLogFile log("debuglog-format");
  logStarted = false;
  AppendDebugLogFormat("Error k = %u != %d\n", 9u, 8);
  AppendDebugLog("Hypercube Setup failed");
  AppendDebugLogFormat("%d >= FL_[%d][%d] = %d\n", 4, 2, 7, 4);
  EXPECT_EQ(log.Read(), "Error k = 9 != 8\n\nHypercube Setup failed\n4 >= FL_[2][7] = 4\n\n");
}

TEST(DebugLog, AnUnopenableLogIsSilentAndStillStartsTheRun) {
  TLogFile log("debuglog-missing");
  log.path += ".d/no/such/dir/vornix.txt";
  logStarted = false;
  AppendDebugLog("lost");
  EXPECT_TRUE(logStarted);
}

// The stop ends the process through the normal exit path: exit handlers run and see the halt
// flag, and the status is 0. The log written on the way is the child's first of its run.
TEST(DebugLogDeath, LatticeStopHaltsAndExitsNormallyWithStatusZero) {
  TLogFile log("debuglog-stop");
  log.Write("stale\n");
  EXPECT_EXIT(
      {
        logStarted = false;
        haltAnimation = false;
        std::atexit(LogHaltFlag);
        AppendDebugLog("Simplex failed");
        LatticeStop();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(log.Read(), "Simplex failed\nhalted\n");
}
