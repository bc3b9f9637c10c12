#include "input/ShapeWord.h"

namespace {

const char* const shapeWords[shapeCount] = {"cube", "brick", "simplex", "16-cell", "24-cell", "600-cell", "120-cell"};

}  // namespace

const char* ShapeWord(int32_t shape) { return shape >= 0 && shape < shapeCount ? shapeWords[shape] : shapeWords[0]; }

bool ParseShapeWord(std::string_view text, int32_t& shape) {
  if (text == "hypercube") {
    shape = 0;
    return true;
  }
  for (int32_t s = 0; s < shapeCount; ++s) {
    if (text == shapeWords[s]) {
      shape = s;
      return true;
    }
  }
  return false;
}
