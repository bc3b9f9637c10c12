#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LatticeTestSupport.h"

using TEntries = std::vector<std::pair<uint32_t, int32_t>>;

namespace {

const double phi = (std::sqrt(5.0) + 1) * 0.5;

std::vector<int32_t> Signs(uint32_t k, uint32_t i) {
  std::vector<int32_t> signs;
  for (const auto& entry : Boundary(k, i)) signs.push_back(entry.second);
  return signs;
}

// Puts the facets back as they stood before the outward turn: the given facets turned back and
// the polytope's own entries set to the given signs.
void UndoOutwardTurn(const std::vector<uint32_t>& turned, const std::vector<int32_t>& polytopeSigns) {
  for (uint32_t f : turned) {
    for (TIncidence& entry : model.FL_[3][f].boundary) entry.sign = -entry.sign;
  }
  for (size_t l = 0; l < polytopeSigns.size(); ++l) model.FL_[4][0].boundary[l].sign = polytopeSigns[l];
}

}  // namespace

// The polytope's entries as orientation left them before the outward turn, and the volume then
// and after the turn, for each shape; orienting again from that state reproduces the build.
TEST(Orientation, SignedVolumeBeforeAndAfterTheOutwardTurn) {
  struct TCase {
    int shape;
    std::vector<uint32_t> turned;
    std::vector<int32_t> polytopeSigns;
    double before, after;
  };
  const double brick = 16 / (phi * phi);
  const TCase cases[] = {
      {0, {0, 3, 4, 7}, {+1, -1, -1, +1, +1, -1, -1, +1}, -16.0, 16.0},
      {1, {0, 3, 4, 7}, {+1, -1, -1, +1, +1, -1, -1, +1}, -brick, brick},
      {2, {1, 3}, {+1, -1, +1, -1, +1}, 2.329237, 2.329237},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.shape);
    BuildShape(c.shape);
    const std::string built = DescribeModel();
    EXPECT_NEAR(SignedVolume(), c.after, 1e-6);
    UndoOutwardTurn(c.turned, c.polytopeSigns);
    EXPECT_NEAR(SignedVolume(), c.before, 1e-6);
    ASSERT_TRUE(OrientLattice());
    EXPECT_EQ(DescribeModel(), built);
  }
  BuildShape(0);
  EXPECT_EQ(SignedVolume(), 16.0);
  UndoOutwardTurn({0, 3, 4, 7}, {+1, -1, -1, +1, +1, -1, -1, +1});
  EXPECT_EQ(SignedVolume(), -16.0);
  BuildShape(2);
  EXPECT_NEAR(SignedVolume(), std::sqrt(5.0) / 96 * 100, 1e-12);
}

TEST(Orientation, RunningTwiceChangesNothing) {
  for (int shape : {0, 2}) {
    BuildShape(shape);
    const std::string once = DescribeModel();
    ASSERT_TRUE(OrientLattice());
    EXPECT_EQ(DescribeModel(), once) << shape;
  }
}

// With no volume to measure, the turn goes the negative way: for the Simplex that turns exactly
// the facets the positive volume left alone, so every facet ends opposite to a normal build.
TEST(Orientation, ZeroVolumeTurnsTheOtherFacets) {
  BuildShape(2);
  std::vector<std::vector<int32_t>> normal;
  for (uint32_t i = 0; i < 5; ++i) normal.push_back(Signs(3, i));
  for (TMatrix& v : model.V) v.Zero();
  ASSERT_EQ(SignedVolume(), 0.0);
  ASSERT_TRUE(OrientLattice());
  for (uint32_t i = 0; i < 5; ++i) {
    std::vector<int32_t> negated;
    for (int32_t s : normal[i]) negated.push_back(-s);
    EXPECT_EQ(Signs(3, i), negated) << i;
  }
  EXPECT_EQ(Signs(4, 0), std::vector<int32_t>(5, +1));
  EXPECT_TRUE(CheckLattice());
}

TEST(Orientation, CommonRidgeReportsTheFirstSharedFaceAndItsSigns) {
  BuildShape(0);
  int32_t a = 0, b = 0;
  // 2-faces 0 and 1 of the cube are both in the fixed-mask-3 group, apart from each other.
  EXPECT_FALSE(CommonRidge(model.FL_[2][0], model.FL_[2][1], a, b));
  // 3-faces 0 and 2 meet in the 2-face where coordinates 0 and 1 are both negative.
  ASSERT_TRUE(CommonRidge(model.FL_[3][0], model.FL_[3][2], a, b));
  const TEntries f0 = Boundary(3, 0), f2 = Boundary(3, 2);
  uint32_t shared = 0;
  for (const auto& x : f0) {
    for (const auto& y : f2) {
      if (x.first == y.first) shared = x.first;
    }
  }
  const std::vector<uint32_t> vertices = VertexSet(2, shared);
  for (uint32_t v : vertices) EXPECT_EQ(v & 3u, 0u);
  for (const auto& x : f0) {
    if (x.first == shared) {
      EXPECT_EQ(a, x.second);
    }
  }
  for (const auto& y : f2) {
    if (y.first == shared) {
      EXPECT_EQ(b, y.second);
    }
  }
}

TEST(Orientation, FailsOnBoundariesThatCannotBeSigned) {
  BuildShape(2);
  model.FL_[1][3].boundary.push_back(model.FL_[1][3].boundary[0]);
  EXPECT_FALSE(OrientLattice());

  // A 2-face whose second edge shares no vertex with the others cannot be reached from the first.
  BuildShape(0);
  TFace& square = model.FL_[2][0];
  square.boundary[3].face = &model.FL_[1][31];
  EXPECT_FALSE(OrientLattice());
  BuildShape(0);
  EXPECT_TRUE(CheckLattice());
}
