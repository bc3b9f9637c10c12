#pragma once
// The shapes by the words of the shape table (scene/ShapeTable.h): "cube" (or "hypercube"),
// "brick", "simplex", "16-cell", "24-cell", "600-cell" and "120-cell" for the seed's numbers 0 to 6.
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/ShapeTable.h"

// The word for shape 0 to shapeCount - 1; the first row's ("cube") for any other number.
const char* ShapeWord(int32_t shape);
// The one lookup of a shape from a text, wherever one comes from (a command line, a stored value,
// the web address): its word, its alias or its label, ignoring ASCII case; -1 for any other text.
int32_t FindShape(std::string_view text);
// Every word in the table's order, as a list for the usage text: "cube, brick, ... or dodecagonal-antiprismatic-prism".
std::string ShapeWordList();
