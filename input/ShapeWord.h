#pragma once
// The shapes by the words that name them: "cube" (or "hypercube"), "brick", "simplex",
// "16-cell", "24-cell", "600-cell" and "120-cell", for shape numbers 0 to 6.
#include <cstdint>
#include <string_view>

constexpr int32_t shapeCount = 7;

// The word for shape 0 to shapeCount - 1; "cube" for any other number.
const char* ShapeWord(int32_t shape);
// Sets shape from its word exactly so written; false, shape untouched, for any other text.
bool ParseShapeWord(std::string_view text, int32_t& shape);
