#include "input/ShapeWord.h"

bool ParseShapeWord(std::string_view text, int32_t& shape) {
  if (text == "cube" || text == "hypercube") {
    shape = 0;
  } else if (text == "brick") {
    shape = 1;
  } else if (text == "simplex") {
    shape = 2;
  } else {
    return false;
  }
  return true;
}
