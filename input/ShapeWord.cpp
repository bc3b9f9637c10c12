/*
 * Looks shapes up in the shape table, where a row's index is the shape's number.
 */
#include "input/ShapeWord.h"

#include "input/TextCompare.h"

const char* ShapeWord(int32_t shape) { return ShapeRow(shape).word; }

int32_t FindShape(std::string_view text) {
  for (int32_t s = 0; s < shapeCount; ++s) {
    const TShapeRow& row = shapeTable[s];
    for (const char* name : {row.word, row.alias, row.label}) {
      // The null test comes first because a string_view cannot be built from a null pointer.
      if (name && EqualsIgnoringAsciiCase(text, name)) return s;
    }
  }
  return -1;
}

std::string ShapeWordList() {
  std::string list;
  for (int32_t s = 0; s < shapeCount; ++s) {
    if (s > 0) list += s + 1 == shapeCount ? " or " : ", ";
    list += shapeTable[s].word;
  }
  return list;
}
