#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "LatticeTestSupport.h"
#include "linalg/PlaneRotation.h"

namespace {

const double phi = (std::sqrt(5.0) + 1) * 0.5;

void ExpectCoordinates(const TMatrix& v, const std::vector<double>& expected, double tolerance) {
  ASSERT_EQ(v.Rows(), expected.size());
  ASSERT_EQ(v.Cols(), 1u);
  for (uint32_t i = 0; i < v.Rows(); ++i) EXPECT_NEAR(v.At(i), expected[i], tolerance) << "coordinate " << i;
}

// A polytope of one square in the plane z = 0: four vertices, four edges running around it
// counter-clockwise seen from +z, one 2-face.
struct TSquare {
  TFaceList lists[5];
  TPolytopeBase p;

  TSquare() {
    p.dim = 3;
    p.FL_ = lists;
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    lists[0].resize(4);
    lists[1].resize(4);
    lists[2].resize(1);
    for (uint32_t i = 0; i < 4; ++i) {
      TMatrix v(3, 1);
      v.At(0) = corners[i][0];
      v.At(1) = corners[i][1];
      p.V.push_back(v);
      lists[0][i].anchor = i;
    }
    for (uint32_t i = 0; i < 4; ++i) {
      lists[1][i].boundary = {{&lists[0][i], -1}, {&lists[0][(i + 1) % 4], +1}};
      lists[1][i].anchor = i;
      lists[2][0].boundary.push_back({&lists[1][i], +1});
    }
  }
};

}  // namespace

// The hand-made builders' facets lie square to the axes, at the half edge from the centre; the
// normals come out exact, as the facing of each tick has always seen them.
TEST(FaceMeasures, CubeAndBrickFacetPlanesAreSquareToTheAxes) {
  for (int shape : {0, 1}) {
    SCOPED_TRACE(shape);
    BuildShape(shape);
    ASSERT_EQ(model.facetPlanes.size(), 8u);
    const double f[4] = {1 / (phi * phi), 1 / phi, 1, phi};
    for (uint32_t c = 0; c < 4; ++c) {
      std::vector<double> expected(4, 0.0);
      expected[c] = -1.0;
      ExpectCoordinates(model.facetPlanes[2 * c].normal, expected, 0.0);
      expected[c] = 1.0;
      ExpectCoordinates(model.facetPlanes[2 * c + 1].normal, expected, 0.0);
      EXPECT_NEAR(model.facetPlanes[2 * c].offset, shape == 1 ? f[c] : 1.0, 1e-15);
      EXPECT_NEAR(model.facetPlanes[2 * c + 1].offset, shape == 1 ? f[c] : 1.0, 1e-15);
    }
  }
}

TEST(FaceMeasures, SimplexFacetPlanesOpposeTheMissingVertex) {
  BuildShape(2);
  ASSERT_EQ(model.facetPlanes.size(), 5u);
  // 3-face i lacks vertex 4 - i (its vertex sets run {0,1,2,3}, {0,1,2,4}, ... {1,2,3,4}); the
  // facets lie a quarter of the radius from the centre.
  for (uint32_t i = 0; i < 5; ++i) {
    const TMatrix& missing = model.V[4 - i];
    ExpectCoordinates(model.facetPlanes[i].normal,
                      {-missing.At(0) / 2, -missing.At(1) / 2, -missing.At(2) / 2, -missing.At(3) / 2}, 1e-14);
    EXPECT_NEAR(model.facetPlanes[i].offset, 0.5, 1e-14);
  }
  ExpectCoordinates(model.facetPlanes[4].normal,
                    {std::sqrt(10.0) / 4, std::sqrt(30.0) / 12, 0.25, std::sqrt(15.0) / 12}, 1e-14);
}

// Vertices that span no hyperplane give no plane, and the builders stop on that.
TEST(FaceMeasures, FacetPlanesNeedFacetsThatSpanAHyperplane) {
  BuildShape(0);
  for (TMatrix& v : model.V) v.At(3) = 0.0;
  EXPECT_FALSE(ComputeFacetPlanes());
  BuildShape(0);
  EXPECT_TRUE(ComputeFacetPlanes());
}

TEST(FaceMeasures, AreaVectorOfACounterClockwiseSquarePointsDown) {
  TSquare square;
  ExpectCoordinates(FaceAreaVector(square.p, square.lists[2][0]), {0, 0, -2}, 0.0);

  // Reversing one edge and its sign describes the same oriented boundary.
  TFace& edge = square.lists[1][2];
  edge.boundary = {{&square.lists[0][3], -1}, {&square.lists[0][2], +1}};
  edge.anchor = 3;
  square.lists[2][0].boundary[2].sign = -1;
  ExpectCoordinates(FaceAreaVector(square.p, square.lists[2][0]), {0, 0, -2}, 0.0);

  for (TIncidence& entry : square.lists[2][0].boundary) entry.sign = -entry.sign;
  ExpectCoordinates(FaceAreaVector(square.p, square.lists[2][0]), {0, 0, 2}, 0.0);
}

// On the cube's 3D shadow (coordinate 3 dropped) a 2-face free in coordinates 0 and 1 is a
// square of side 2 parallel to z = 0.
TEST(FaceMeasures, AreaVectorOfACubeFaceInProjection) {
  BuildShape(0);
  TPolytopeView shadow(3, model);
  for (const TMatrix& v : model.V) shadow.V.push_back(Vector3(v.At(0), v.At(1), v.At(2)));
  for (uint32_t i = 20; i < 24; ++i) {
    const TMatrix a = FaceAreaVector(shadow, model.FL_[2][i]);
    EXPECT_EQ(a.At(0), 0.0) << i;
    EXPECT_EQ(a.At(1), 0.0) << i;
    EXPECT_EQ(std::fabs(a.At(2)), 8.0) << i;
  }
}
