/*
 * Translates between shape numbers and the words of the shape table, where a shape's number is its
 * row's position.
 */
#include "input/ShapeWord.h"

const char* ShapeWord(int32_t shape) { return ShapeRow(shape).word; }

bool ParseShapeWord(std::string_view text, int32_t& shape) {
  for (int32_t s = 0; s < shapeCount; ++s) {
    const TShapeRow& row = shapeTable[s];
    // A row may lack an alias, so the pointer is tested before the comparison reads through it.
    if (text == row.word || (row.alias && text == row.alias)) {
      shape = s;
      return true;
    }
  }
  return false;
}

std::string ShapeWordList() {
  std::string list;
  for (int32_t s = 0; s < shapeCount; ++s) {
    if (s > 0) list += s + 1 == shapeCount ? " or " : ", ";
    list += shapeTable[s].word;
  }
  return list;
}
