#pragma once
// When the next frame tick is due: on a fixed grid of periods from the start, read from a
// monotonic clock. A tick that comes late does not move the grid, and ticks missed while the
// program could not run are skipped, not run in a burst.
#include <chrono>
#include <cstdint>

class TTickSchedule {
 public:
  using TClock = std::chrono::steady_clock;

  // The first tick is due one period after start.
  TTickSchedule(TClock::time_point start, TClock::duration period) : next(start + period), period(period) {}

  bool Due(TClock::time_point now) const { return now >= next; }
  // How many ticks of the grid are due at now (0 when none): what Advance(now) skips past.
  int64_t DueCount(TClock::time_point now) const { return now < next ? 0 : (now - next) / period + 1; }
  // After a tick run at now: the next tick is the first point of the grid after now.
  void Advance(TClock::time_point now);
  // Whole milliseconds to wait for the next tick, rounded up; 0 when it is due.
  int MillisecondsToNext(TClock::time_point now) const;
  TClock::time_point Next() const { return next; }

 private:
  TClock::time_point next;
  TClock::duration period;
};
