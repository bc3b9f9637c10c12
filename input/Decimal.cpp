/*
 * Accumulates digits in 64 bits and checks the range before storing.
 */
#include "input/Decimal.h"

bool ParseDecimal(std::string_view text, uint32_t min, uint32_t max, uint32_t& out) {
  // Ten digits suffice for 4294967295; leading zeros count too.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value < min || value > max) return false;
  out = static_cast<uint32_t>(value);
  return true;
}
