#pragma once
// The shape as the native programs' command lines name it: "cube" (or "hypercube"), "brick" or
// "simplex", exactly so written.
#include <cstdint>
#include <string_view>

// Sets shape to 0 (Hypercube), 1 (Brick) or 2 (Simplex); false, shape untouched, for any other text.
bool ParseShapeWord(std::string_view text, int32_t& shape);
