#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "LatticeTestSupport.h"
#include "linalg/PlaneRotation.h"
#include "polytope/ConvexHull.h"

namespace {

struct TShapeCase {
  TRegularShape shape;
  uint32_t counts[4];  // vertices, edges, 2-faces, 3-faces
  uint32_t sides;      // edges of every 2-face
};

const TShapeCase shapeCases[] = {
    {TRegularShape::cell16, {8, 24, 32, 16}, 3},
    {TRegularShape::cell24, {24, 96, 96, 24}, 3},
    {TRegularShape::cell600, {120, 720, 1200, 600}, 3},
    {TRegularShape::cell120, {600, 1200, 720, 120}, 5},
};

// True when the edges of 2-face f, followed end to end, close into one cycle through all of them.
bool BoundsOneCycle(const TFace& f) {
  std::vector<bool> used(NumFacets(f), false);
  const uint32_t start = BoundaryFace(BoundaryFace(f, 0), 0).anchor;
  uint32_t at = BoundaryFace(BoundaryFace(f, 0), 1).anchor;
  used[0] = true;
  for (uint32_t step = 1; step < NumFacets(f); ++step) {
    bool moved = false;
    for (uint32_t i = 1; i < NumFacets(f) && !moved; ++i) {
      const TFace& e = BoundaryFace(f, i);
      if (used[i]) continue;
      const uint32_t tail = BoundaryFace(e, 0).anchor, head = BoundaryFace(e, 1).anchor;
      if (tail != at && head != at) continue;
      at = tail == at ? head : tail;
      used[i] = moved = true;
    }
    if (!moved) return false;
  }
  return at == start;
}

std::set<std::vector<uint32_t>> FacetVertexSets() {
  std::set<std::vector<uint32_t>> sets;
  for (uint32_t c = 0; c < NumFaces(model, 3); ++c) sets.insert(VertexSet(3, c));
  return sets;
}

}  // namespace

TEST(RegularShapes, LatticesHaveTheirCountsCyclesAndSigns) {
  for (const TShapeCase& shape : shapeCases) {
    SCOPED_TRACE(RegularShapeName(shape.shape));
    BuildRegular(shape.shape, 2.0);
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(NumFaces(model, k), shape.counts[k]) << "k = " << k;
    EXPECT_EQ(NumFaces(model, 4), 1u);
    const auto& n = shape.counts;
    EXPECT_EQ(int(n[0]) - int(n[1]) + int(n[2]) - int(n[3]), 0);
    for (const TFace& f : model.FL_[2]) {
      EXPECT_EQ(NumFacets(f), shape.sides);
      EXPECT_TRUE(BoundsOneCycle(f));
    }
    for (const TMatrix& v : model.V) EXPECT_NEAR(std::sqrt(SquaredNorm(v)), 2.0, 1e-12);
    EXPECT_TRUE(CheckLattice());
    EXPECT_GT(SignedVolume(), 0.0);
    TIncidence& entry = model.FL_[2][NumFaces(model, 2) / 2].boundary[1];
    entry.sign = -entry.sign;
    EXPECT_FALSE(CheckLattice());
    entry.sign = -entry.sign;
    TIncidence& facet = model.FL_[4][0].boundary[NumFaces(model, 3) - 1];
    facet.sign = -facet.sign;
    EXPECT_FALSE(CheckLattice());
  }
}

// Off its facets, every vertex lies far beyond the tolerance from the facet's hyperplane, and on
// them well within it: the tolerance separates the two by orders of magnitude.
TEST(RegularShapes, ToleranceLiesFarBetweenRoundingAndTheNearestVertexOffAFacet) {
  for (const TShapeCase& shape : shapeCases) {
    SCOPED_TRACE(RegularShapeName(shape.shape));
    BuildRegular(shape.shape, 2.0);
    std::vector<THullPoint> points;
    for (const TMatrix& v : model.V) points.push_back(Coordinates(v));
    const double tolerance = HullTolerance(points);
    double nearestOff = 1e300, farthestOn = 0.0;
    for (uint32_t c = 0; c < NumFaces(model, 3); ++c) {
      // The facets of these shapes are centred on their normals.
      const std::vector<uint32_t> on = VertexSet(3, c);
      TMatrix centre(4, 1);
      for (uint32_t v : on) centre += model.V[v];
      centre *= 1.0 / on.size();
      const double level = std::sqrt(SquaredNorm(centre));
      for (uint32_t v = 0; v < NumFaces(model, 0); ++v) {
        const double height = std::fabs(Dot(model.V[v], centre) / level - level);
        if (std::binary_search(on.begin(), on.end(), v)) {
          farthestOn = std::max(farthestOn, height);
        } else {
          nearestOff = std::min(nearestOff, height);
        }
      }
    }
    EXPECT_LT(farthestOn * 1e3, tolerance);
    EXPECT_GT(nearestOff, tolerance * 1e6);
  }
}

// From the vertices alone, the general builder finds the same facets as the hand-made builders.
TEST(RegularShapes, GeneralBuilderMatchesTheHandMadeOnes) {
  for (int shape : {0, 1, 2}) {
    SCOPED_TRACE(shape);
    BuildShape(shape);
    const std::vector<TMatrix> vertices = model.V;
    uint32_t counts[5];
    for (uint32_t k = 0; k <= 4; ++k) counts[k] = NumFaces(model, k);
    const auto facets = FacetVertexSets();
    const std::string handMade = DescribeModel();
    BuildFromVertices(vertices, "test");
    for (uint32_t k = 0; k <= 4; ++k) EXPECT_EQ(NumFaces(model, k), counts[k]) << "k = " << k;
    EXPECT_EQ(FacetVertexSets(), facets);
    // The simplex's faces come in the same order, so it is the same lattice to the last sign.
    if (shape == 2) {
      EXPECT_EQ(DescribeModel(), handMade);
    }
  }
}

TEST(RegularShapes, PointsThatAreNoCornersStopTheBuild) {
  TLogFile log("hull");
  BuildShape(0);
  std::vector<TMatrix> vertices = model.V;
  vertices.push_back(Vector4(0, 0, 0, 0.5));  // inside the hypercube
  logStarted = false;
  EXPECT_EXIT(BuildFromVertices(vertices, "inner"), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(log.Read(), "inner has a point that is no vertex\n");
  vertices.back() = Vector4(1, 1, 1, 0);  // the middle of an edge
  logStarted = false;
  EXPECT_EXIT(BuildFromVertices(vertices, "edge"), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(log.Read(), "edge hull failed\n");
}
