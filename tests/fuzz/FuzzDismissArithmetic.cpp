// The dismissal arithmetic over the whole range of its inputs: no overflow (UBSan watches), and
// each result equals the same sum done in 64 bits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "input/DismissArithmetic.h"

namespace {

void Check(bool property) {
  if (!property) std::abort();
}

struct TReader {
  const uint8_t* data;
  size_t size;
  template <typename T>
  T Next() {
    T value{};
    const size_t n = std::min(sizeof value, size);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
  }
};

int64_t Clamp32(int64_t n) {
  return std::max<int64_t>(std::numeric_limits<int32_t>::min(), std::min<int64_t>(std::numeric_limits<int32_t>::max(), n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TReader in{data, size};
  const auto elapsed = in.Next<uint32_t>();
  const auto delay = in.Next<int32_t>();
  const auto startX = in.Next<int32_t>(), startY = in.Next<int32_t>();
  const auto nowX = in.Next<int32_t>(), nowY = in.Next<int32_t>();
  const auto threshold = in.Next<int32_t>();
  const auto index = in.Next<int32_t>();
  const auto unit = in.Next<uint8_t>() % 3;  // seconds, minutes, or an index the list does not have
  const std::string text(reinterpret_cast<const char*>(in.data), in.size);  // ends at its first NUL

  const uint64_t delayMs = (uint64_t{static_cast<uint32_t>(delay)} * 1000u) & 0xFFFFFFFFu;
  Check(PasswordDue(elapsed, delay) == (elapsed > delayMs));

  const int64_t dx = std::llabs(int64_t{nowX} - startX), dy = std::llabs(int64_t{nowY} - startY);
  Check(MovedBeyond(startX, startY, nowX, nowY, threshold) == (dx > threshold || dy > threshold));

  const int32_t stored = ThresholdForSensitivity(index);
  Check(stored == (index == 0 ? 0 : index == 1 ? 200 : index == 2 ? 400 : 999999));

  const int32_t typed = TypedPasswordDelay(text.c_str(), unit);
  Check(typed == Clamp32(Clamp32(std::strtoll(text.c_str(), nullptr, 10)) * (unit == 1 ? 60 : 1)));
  const int32_t shown = ShownPasswordDelay(delay, unit);
  Check(shown == (unit == 1 ? delay / 60 : delay));
  // What the page shows and stores again is the stored delay, down to whole minutes.
  const std::string shownText = std::to_string(shown);
  Check(TypedPasswordDelay(shownText.c_str(), unit) == (unit == 1 ? delay / 60 * 60 : delay));
  return 0;
}
