#pragma once
// The text of the frame-rate line (-fps): the frames sent per second and the share of one
// processor that the program used, both over the last second or so, made anew once a second.
#include <chrono>
#include <cstdint>
#include <string>

class TFrameRateLine {
 public:
  using TClock = std::chrono::steady_clock;

  // Counts from start, when frames had been sent and cpuSeconds of processor time used.
  TFrameRateLine(TClock::time_point start, uint64_t frames, double cpuSeconds);
  // When the next line is due.
  TClock::time_point Next() const { return since + period; }
  // From Next() on: the line over the time since the last one, and counting starts again.
  std::string Update(TClock::time_point now, uint64_t frames, double cpuSeconds);

 private:
  static constexpr std::chrono::seconds period{1};
  TClock::time_point since;
  uint64_t framesSince;
  double cpuSince;
};

// User and system time of this process so far, in seconds.
double ProcessCpuSeconds();
