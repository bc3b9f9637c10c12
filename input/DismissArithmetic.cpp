/*
 * Converts and compares the dismissal settings without touching any state. Sums that could leave
 * 32 bits are done in a wider type and then clamped, except the password time, which wraps on
 * purpose.
 */
#include "input/DismissArithmetic.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr int32_t minutesIndex = 1;

int32_t Saturated(long long n) {
  if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(n);
}

}  // namespace

bool PasswordDue(uint32_t elapsedMs, int32_t delaySeconds) {
  // The comparison is strict: a delay of 5 is due from 5001 ms.
  return elapsedMs > static_cast<uint32_t>(delaySeconds) * 1000u;
}

bool MovedBeyond(int32_t startX, int32_t startY, int32_t nowX, int32_t nowY, int32_t threshold) {
  const long long dx = std::llabs(static_cast<long long>(nowX) - startX);
  // Widening comes first, as the difference of two 32-bit coordinates may need 33 bits.
  const long long dy = std::llabs(static_cast<long long>(nowY) - startY);
  return dx > threshold || dy > threshold;
}

int32_t ThresholdForSensitivity(int32_t index) {
  switch (index) {
    case 0:
      return 0;
    case 1:
      return 200;
    case 2:
      return 400;
    default:
      // A distance beyond real cursor movement, so the mouse does not dismiss.
      return 999999;
  }
}

int32_t ShownPasswordDelay(int32_t delaySeconds, int32_t unitIndex) {
  return unitIndex == minutesIndex ? delaySeconds / 60 : delaySeconds;
}

int32_t TypedPasswordDelay(const char* text, int32_t unitIndex) {
  // strtol saturates where atoi would overflow; a text without digits gives 0 either way.
  long long n = Saturated(std::strtol(text, nullptr, 10));
  // The product fits in 64 bits and is clamped again below: "2" gives 120.
  if (unitIndex == minutesIndex) n *= 60;
  return Saturated(n);
}
