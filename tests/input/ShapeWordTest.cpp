#include <gtest/gtest.h>

#include "input/ShapeWord.h"

TEST(ShapeWord, EachShapeHasOneWordExactlySoWritten) {
  const struct {
    const char* word;
    int32_t shape;
  } words[] = {{"cube", 0},    {"hypercube", 0}, {"brick", 1},    {"simplex", 2},
               {"16-cell", 3}, {"24-cell", 4},   {"600-cell", 5}, {"120-cell", 6}};
  for (const auto& w : words) {
    int32_t shape = -1;
    EXPECT_TRUE(ParseShapeWord(w.word, shape)) << w.word;
    EXPECT_EQ(shape, w.shape) << w.word;
    if (w.shape != 0) {
      EXPECT_STREQ(ShapeWord(w.shape), w.word);
    }
  }
  for (const char* other : {"16-Cell", "16cell", "8-cell", "", "120-cell "}) {
    int32_t shape = 5;
    EXPECT_FALSE(ParseShapeWord(other, shape)) << other;
    EXPECT_EQ(shape, 5);
  }
  EXPECT_STREQ(ShapeWord(0), "cube");
  EXPECT_STREQ(ShapeWord(shapeCount), "cube");
  EXPECT_STREQ(ShapeWord(-1), "cube");
}
