#pragma once
// Whole decimal numbers as command lines write them.
#include <cstdint>
#include <string_view>

// Sets out from text, digits alone (no sign, space or other character), when the number lies
// from min to max; false, out untouched, for any other text.
bool ParseDecimal(std::string_view text, uint32_t min, uint32_t max, uint32_t& out);
