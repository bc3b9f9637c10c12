#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/ShapeWord.h"

// One lookup for every reader: the word, the alias and the label, each ignoring case.
TEST(ShapeWord, EachShapeIsFoundByItsWordAliasOrLabelIgnoringCase) {
  const struct {
    const char* text;
    int32_t shape;
  } words[] = {{"cube", 0},     {"hypercube", 0}, {"Hypercube", 0}, {"CUBE", 0},     {"brick", 1},
               {"simplex", 2},  {"Simplex", 2},   {"16-cell", 3},   {"16-Cell", 3},  {"24-cell", 4},
               {"600-cell", 5}, {"120-CELL", 6}};
  for (const auto& w : words) EXPECT_EQ(FindShape(w.text), w.shape) << w.text;
  for (const char* other : {"16cell", "8-cell", "", "120-cell ", "sphere", "cub"}) {
    EXPECT_EQ(FindShape(other), -1) << other;
  }
  for (int32_t shape = 1; shape < shapeCount; ++shape) EXPECT_EQ(FindShape(ShapeWord(shape)), shape);
  EXPECT_STREQ(ShapeWord(0), "cube");
  EXPECT_STREQ(ShapeWord(shapeCount), "cube");
  EXPECT_STREQ(ShapeWord(-1), "cube");
}

// No text names two shapes: every word, alias and label, folded to lower case, is one shape's.
TEST(ShapeWord, NoNameIsTwoShapes) {
  std::set<std::string> seen[shapeCount];
  std::set<std::string> all;
  for (int32_t s = 0; s < shapeCount; ++s) {
    for (const char* name : {shapeTable[s].word, shapeTable[s].alias, shapeTable[s].label}) {
      if (!name) continue;
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (seen[s].insert(lower).second) {
        EXPECT_TRUE(all.insert(lower).second) << name;
      }
    }
  }
}
