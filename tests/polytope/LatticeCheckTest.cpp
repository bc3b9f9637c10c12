/*
 * Checks that CheckLattice accepts every built shape and rejects it once a single sign is flipped,
 * in a 2-face or in the polytope's own boundary.
 */
#include <gtest/gtest.h>

#include "LatticeTestSupport.h"

TEST(LatticeCheck, FinishedShapesPassAndOneTurnedSignFails) {
  for (int shape : {0, 1, 2}) {
    SCOPED_TRACE(shape);
    BuildShape(shape);
    EXPECT_TRUE(CheckLattice());
    TIncidence& entry = model.FL_[2][0].boundary[1];
    entry.sign = -entry.sign;
    EXPECT_FALSE(CheckLattice());
    // Restored first, so the next failure comes from the facet alone.
    entry.sign = -entry.sign;
    TIncidence& facet = model.FL_[4][0].boundary[2];
    facet.sign = -facet.sign;
    EXPECT_FALSE(CheckLattice());
  }
}

TEST(LatticeCheck, EmptyDimensionsPass) {
  BuildShape(0);
  for (TFaceList& list : model.faceLists) list.clear();
  EXPECT_TRUE(CheckLattice());
  BuildShape(0);
  EXPECT_TRUE(CheckLattice());
}
