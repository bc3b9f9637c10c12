#pragma once
// Decimal numbers as command lines write them.
#include <cstdint>
#include <string_view>

// Sets out from text, digits alone (no sign, space or other character), when the number lies
// from min to max; false, out untouched, for any other text.
bool ParseDecimal(std::string_view text, uint32_t min, uint32_t max, uint32_t& out);

// Sets out from a decimal fraction: an optional minus sign, digits, and optionally a point and
// at most three more digits ("-0.25", "2", "1.5"; no exponent, space or plus sign), when its size
// is at most limit; false, out untouched, for any other text.
bool ParseFraction(std::string_view text, uint32_t limit, double& out);
