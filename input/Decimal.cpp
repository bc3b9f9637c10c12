/*
 * Sums digits in 64 bits and checks the range at the end; a fraction is two such reads, one on
 * each side of the point, joined as thousandths.
 */
#include "input/Decimal.h"

bool ParseDecimal(std::string_view text, uint32_t min, uint32_t max, uint32_t& out) {
  // Ten digits are enough for any 32-bit number and cannot overflow the 64-bit sum.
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

bool ParseFraction(std::string_view text, uint32_t limit, double& out) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view part = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (point != std::string_view::npos && (part.empty() || part.size() > 3)) return false;
  uint32_t units = 0, thousandths = 0;
  if (!ParseDecimal(whole, 0, limit, units)) return false;
  if (!part.empty() && !ParseDecimal(part, 0, 999, thousandths)) return false;
  // Pads to three digits: "5" becomes 500, "25" becomes 250.
  for (size_t i = part.size(); i < 3; ++i) thousandths *= 10;
  // With limit 2, "2.000" passes and "2.001" does not.
  if (units == limit && thousandths > 0) return false;
  const double value = units + thousandths / 1000.0;
  out = negative ? -value : value;
  return true;
}
