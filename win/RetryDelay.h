#pragma once
// When to try again something that failed for want of a resource that may come back (GDI memory,
// say): after 20 ms, then after twice the last delay, up to 2 s, until it succeeds. Times are
// tick counts in milliseconds (GetTickCount), which may wrap.
#include <windows.h>

#include <algorithm>

class TRetryDelay {
 public:
  static constexpr DWORD firstDelay = 20;
  static constexpr DWORD longestDelay = 2000;

  // Whether a try at now is due: always, unless the last one failed less than the delay ago.
  bool Due(DWORD now) const { return !waiting || now - failedAt >= delay; }
  void Failed(DWORD now) {
    delay = waiting ? std::min(delay * 2, longestDelay) : firstDelay;
    waiting = true;
    failedAt = now;
  }
  void Succeeded() { waiting = false; }
  DWORD Delay() const { return waiting ? delay : 0; }  // before the next try, 0 when none failed

 private:
  bool waiting = false;
  DWORD failedAt = 0;
  DWORD delay = 0;
};
