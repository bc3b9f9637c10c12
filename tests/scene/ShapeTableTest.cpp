// The shape table: words that a command line and the stored value can carry, one meaning each,
// and rows that build a picture about as large as the others'.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "polytope/Polytope.h"
#include "scene/ShapeTable.h"

TEST(ShapeTable, WordsAndLabelsNameOneShapeEach) {
  std::set<std::string> words, labels;
  for (int32_t shape = 0; shape < shapeCount; ++shape) {
    const TShapeRow& row = shapeTable[shape];
    SCOPED_TRACE(row.word);
    for (const char* word : {row.word, row.alias}) {
      if (!word) continue;
      EXPECT_TRUE(words.insert(word).second) << "twice: " << word;
      // One command-line word, read back from the store ignoring case.
      for (const char* c = word; *c; ++c) {
        EXPECT_TRUE((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '-') << word;
      }
    }
    EXPECT_TRUE(labels.insert(row.label).second) << "twice: " << row.label;
  }
  EXPECT_STREQ(shapeTable[hypercubeShape].word, "cube");
  EXPECT_STREQ(shapeTable[simplexShape].word, "simplex");
  EXPECT_STREQ(ShapeRow(shapeCount).word, "cube");
  EXPECT_STREQ(ShapeRow(-1).word, "cube");
}

// The camera is placed for the Hypercube: every shape reaches as far from the centre as its corners.
TEST(ShapeTable, EveryShapeReachesAsFarAsTheHypercubesCorners) {
  for (const TShapeRow& row : shapeTable) {
    SCOPED_TRACE(row.word);
    row.build(row);
    double farthest = 0.0;
    for (const TMatrix& v : model.V) {
      double squared = 0.0;
      for (uint32_t i = 0; i < 4; ++i) squared += v.At(i) * v.At(i);
      farthest = std::max(farthest, std::sqrt(squared));
    }
    EXPECT_NEAR(farthest, 2.0, 0.05);
  }
}
