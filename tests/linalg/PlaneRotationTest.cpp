/*
 * Checks rotations, projections and generators of the plane spanned by two vectors in three or
 * four dimensions, against matrices written out by hand or geometric rules they must obey. The
 * results rest on an orthonormal basis e1, e2 of that plane, with e1 along the first vector. The
 * order of the pair therefore sets the direction of the turn, while the lengths drop out.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "linalg/PlaneRotation.h"

namespace {

TMatrix Identity(uint32_t n) {
  TMatrix m(n, n);
  m.SetScaledIdentity(1.0);
  return m;
}

void ExpectNear(const TMatrix& actual, const TMatrix& expected, double tolerance = 1e-12) {
  // The shapes come first because At on a smaller expected matrix would be out of range. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(actual.Rows(), expected.Rows());
  ASSERT_EQ(actual.Cols(), expected.Cols());
  for (uint32_t i = 0; i < actual.Size(); ++i) EXPECT_NEAR(actual.At(i), expected.At(i), tolerance) << "element " << i;
}

}  // namespace

TEST(PlaneRotation, CoordinatePlaneRotationHasTheSineAboveTheDiagonal) {
  const double theta = 0.3;
  const TMatrix r = PlaneRotation(Vector4(1, 0, 0, 0), Vector4(0, 0, 0, 1), theta);
  TMatrix expected = Identity(4);
  expected(0, 0) = expected(3, 3) = std::cos(theta);
  expected(0, 3) = std::sin(theta);
  expected(3, 0) = -std::sin(theta);
  ExpectNear(r, expected, 1e-15);

  // Negating the second vector reverses the turn, so the two sines swap signs.
  const TMatrix r3 = PlaneRotation(Vector3(1, 0, 0), Vector3(0, 0, -1), theta);
  EXPECT_NEAR(r3(0, 2), -std::sin(theta), 1e-15);
  EXPECT_NEAR(r3(2, 0), std::sin(theta), 1e-15);
  EXPECT_NEAR(r3(1, 1), 1.0, 1e-15);
}

// A general plane: R is orthogonal, turns e1 towards -e2 as specified, fixes the orthogonal
// complement, reverses with the angle or with the vectors' order, and ignores their lengths.
TEST(PlaneRotation, RotationPropertiesInAGeneralPlane) {
  const TMatrix a = Vector4(1, 2, 0, -1);
  const TMatrix b = Vector4(0.5, -1, 3, 2);
  const double theta = 0.7;
  const TMatrix r = PlaneRotation(a, b, theta);

  TMatrix rt(4, 4);
  for (uint32_t i = 0; i < 4; ++i) {
    for (uint32_t j = 0; j < 4; ++j) rt(i, j) = r(j, i);
  }
  ExpectNear(rt * r, Identity(4));
  // Orthogonality alone would let a reflection through, whose determinant is -1.
  EXPECT_NEAR(Determinant(r), 1.0, 1e-12);
  ExpectNear(r * PlaneRotation(a, b, -theta), Identity(4));
  ExpectNear(PlaneRotation(a, b, 0.0), Identity(4), 0.0);
  ExpectNear(PlaneRotation(b, a, -theta), r);
  ExpectNear(PlaneRotation(2.5 * a, 0.25 * b, theta), r);

  const TMatrix e1 = a * (1.0 / std::sqrt(SquaredNorm(a)));
  // The dot product of a and b is -3.5, so the part of b along e1 has to come off before e2 is
  // scaled to unit length.
  TMatrix e2 = b - e1 * Dot(b, e1);
  e2 = e2 * (1.0 / std::sqrt(SquaredNorm(e2)));
  ExpectNear(r * e1, std::cos(theta) * e1 - std::sin(theta) * e2);
  ExpectNear(r * e2, std::sin(theta) * e1 + std::cos(theta) * e2);

  const TMatrix fixed = Vector4(6, -5, 0, -4);  // orthogonal to a and b
  ExpectNear(r * fixed, fixed);
}

TEST(PlaneRotation, ProjectionOfANonOrthogonalPair) {
  // Summing the outer products of the two unit vectors without orthogonalising them would give 1.5
  // in the top left corner instead of 1.
  const TMatrix p = PlaneProjection(Vector4(1, 0, 0, 0), Vector4(1, 1, 0, 0));
  TMatrix expected(4, 4);
  expected(0, 0) = expected(1, 1) = 1.0;
  ExpectNear(p, expected, 1e-15);

  const TMatrix a = Vector3(1, 2, 2);
  const TMatrix b = Vector3(0, 1, -1);
  const TMatrix q = PlaneProjection(a, b);
  ExpectNear(q * a, a);
  ExpectNear(q * b, b);
  // The cross product (-4, 1, 1) is normal to the plane, so its projection vanishes.
  ExpectNear(q * Cross(a, b), TMatrix(3, 1));
}

TEST(PlaneRotation, GeneratorIsTheNormalisedSkewPlane) {
  // The lengths 2 and 3 must divide out exactly, as the zero tolerance demands.
  const TMatrix j = PlaneGenerator(Vector3(2, 0, 0), Vector3(0, 3, 0));
  TMatrix expected(3, 3);
  expected(0, 1) = 1.0;
  expected(1, 0) = -1.0;
  ExpectNear(j, expected, 0.0);
}

TEST(PlaneRotation, VectorBuildersKeepArgumentOrder) {
  const TMatrix v4 = Vector4(0, 0, 0, 3);
  ASSERT_EQ(v4.Rows(), 4u);
  ASSERT_EQ(v4.Cols(), 1u);
  EXPECT_EQ(std::vector<double>(v4.Data(), v4.Data() + 4), (std::vector<double>{0, 0, 0, 3}));
  const TMatrix v3 = Vector3(1, 2, 3);
  ASSERT_EQ(v3.Rows(), 3u);
  EXPECT_EQ(std::vector<double>(v3.Data(), v3.Data() + 3), (std::vector<double>{1, 2, 3}));
}
