#pragma once
// Making platform calls fail for a test: replace entries of platformCalls; the restorer puts the
// system's functions back when the test ends.
#include <windows.h>

#include "win/PlatformCalls.h"

class TPlatformCallsRestorer {
 public:
  TPlatformCallsRestorer() : saved_(platformCalls) {}
  ~TPlatformCallsRestorer() { platformCalls = saved_; }
  TPlatformCallsRestorer(const TPlatformCallsRestorer&) = delete;
  TPlatformCallsRestorer& operator=(const TPlatformCallsRestorer&) = delete;

 private:
  TPlatformCalls saved_;
};
