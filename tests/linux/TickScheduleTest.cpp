// The frame tick's timing on the monotonic clock, and the frame-rate line's figures.
#include <gtest/gtest.h>

#include "linux/FrameRateLine.h"
#include "linux/TickSchedule.h"

namespace {

using namespace std::chrono_literals;
using TClock = TTickSchedule::TClock;

TEST(TickSchedule, TicksStayOnTheGridWhenLateAndSkipWhatWasMissed) {
  const TClock::time_point start{1000ms};
  TTickSchedule ticks(start, 20ms);
  EXPECT_FALSE(ticks.Due(start + 19ms));
  EXPECT_EQ(ticks.MillisecondsToNext(start + 19ms), 1);
  EXPECT_EQ(ticks.MillisecondsToNext(start + 19500us), 1);  // rounded up: never early
  EXPECT_EQ(ticks.MillisecondsToNext(start), 20);
  ASSERT_TRUE(ticks.Due(start + 20ms));
  EXPECT_EQ(ticks.MillisecondsToNext(start + 20ms), 0);

  // A tick run 7 ms late: the next stays at 40 ms, not 47.
  ticks.Advance(start + 27ms);
  EXPECT_EQ(ticks.Next(), start + 40ms);
  // Asleep for 130 ms: the ticks at 40 to 160 are skipped, the next is at 180.
  EXPECT_EQ(ticks.DueCount(start + 39ms), 0);
  EXPECT_EQ(ticks.DueCount(start + 40ms), 1);
  EXPECT_EQ(ticks.DueCount(start + 170ms), 7);  // what a window that could not be seen catches up
  ticks.Advance(start + 170ms);
  EXPECT_EQ(ticks.Next(), start + 180ms);
  // Run exactly on time.
  ticks.Advance(start + 180ms);
  EXPECT_EQ(ticks.Next(), start + 200ms);
  // Not due yet: nothing moves.
  ticks.Advance(start + 190ms);
  EXPECT_EQ(ticks.Next(), start + 200ms);
}

TEST(FrameRateLine, FramesAndProcessorShareOverTheTimeSinceTheLastLine) {
  const TClock::time_point start{5s};
  TFrameRateLine line(start, 7, 2.0);
  EXPECT_EQ(line.Next(), start + 1s);
  EXPECT_EQ(line.Update(start + 1s, 57, 2.25), "50.0 fps  CPU 25.0%");
  EXPECT_EQ(line.Next(), start + 2s);
  // Late and at rest: over the 2 s since the last line.
  EXPECT_EQ(line.Update(start + 3s, 58, 2.25), "0.5 fps  CPU 0.0%");
}

}  // namespace
