/*
 * Moves the due time along its grid and measures the wait until it.
 */
#include "linux/TickSchedule.h"

void TTickSchedule::Advance(TClock::time_point now) {
  if (now < next) return;
  // Period 20, next 100, now 145: 45 / 20 + 1 = 3 periods, so next becomes 160.
  next += period * ((now - next) / period + 1);
}

int TTickSchedule::MillisecondsToNext(TClock::time_point now) const {
  if (now >= next) return 0;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
  return static_cast<int>(wait.count());
}
