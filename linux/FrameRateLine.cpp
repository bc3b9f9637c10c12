/*
 * Turns the growth of two running totals, frames sent and processor seconds, into rates over the
 * time since the previous call.
 */
#include "linux/FrameRateLine.h"

#include <sys/resource.h>

#include <cstdio>

TFrameRateLine::TFrameRateLine(TClock::time_point start, uint64_t frames, double cpuSeconds)
    : since(start), framesSince(frames), cpuSince(cpuSeconds) {}

std::string TFrameRateLine::Update(TClock::time_point now, uint64_t frames, double cpuSeconds) {
  const double seconds = std::chrono::duration<double>(now - since).count();
  char line[64];
  // 50 frames and 0.25 CPU seconds in 1.25 s give 40.0 fps and 20.0%; several busy threads can
  // pass 100%. Zero elapsed time prints 0.0 instead of dividing.
  std::snprintf(line, sizeof line, "%.1f fps  CPU %.1f%%",
                seconds > 0 ? static_cast<double>(frames - framesSince) / seconds : 0.0,
                seconds > 0 ? 100.0 * (cpuSeconds - cpuSince) / seconds : 0.0);
  since = now;
  framesSince = frames;
  cpuSince = cpuSeconds;
  return line;
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
