// The decimal fractions of the command line against an independent reading: any text parses
// exactly when it is [-]digits[.1 to 3 digits] within the limit, to the value strtod reads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "input/Decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint32_t limit = data[0] % 20;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  static const std::regex shape("-?[0-9]{1,10}(\\.[0-9]{1,3})?");
  const bool looks = std::regex_match(text, shape);
  const double read = looks ? std::strtod(text.c_str(), nullptr) : 0.0;
  const bool expected = looks && std::fabs(read) <= limit;
  double out = 12345.0;
  const bool parsed = ParseFraction(text, limit, out);
  if (parsed != expected) std::abort();
  if (parsed && std::fabs(out - read) > 1e-9) std::abort();
  if (!parsed && out != 12345.0) std::abort();
  return 0;
}
