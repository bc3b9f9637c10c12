/*
 * Checks the four-dimensional simplex against written-out tables of its vertices, faces, signs and
 * anchors. Every face is a subset of the five vertices, so VertexSet identifies it, while Boundary
 * shows which lower faces it refers to and with what sign. The tables use the builder's numbering,
 * and a change of face order would break them even if the shape stayed the same. Each test builds
 * the global model afresh before reading it.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LatticeTestSupport.h"

using TEntries = std::vector<std::pair<uint32_t, int32_t>>;

TEST(Simplex, FaceCountsAndBoundaryLengths) {
  BuildShape(2);
  EXPECT_EQ(model.dim, 4u);
  EXPECT_EQ(model.V.size(), 5u);
  const uint32_t sizes[5] = {5, 10, 10, 5, 1};
  for (uint32_t k = 0; k <= 4; ++k) {
    ASSERT_EQ(NumFaces(model, k), sizes[k]);
    // A k-face has k + 1 vertices and one facet opposite each, but a vertex has an empty boundary,
    // so k = 0 is a case of its own.
    for (const TFace& f : model.FL_[k]) EXPECT_EQ(NumFacets(f), k == 0 ? 0 : k + 1) << "dimension " << k;
  }
}

TEST(Simplex, VerticesOfTheRegularSimplexOfRadiusTwo) {
  BuildShape(2);
  const double r10 = std::sqrt(10.0), r30 = std::sqrt(30.0), r15 = std::sqrt(15.0);
  const std::vector<std::vector<double>> expected = {{-r10 / 2, -r30 / 6, -0.5, -r15 / 6},
                                                     {r10 / 2, -r30 / 6, -0.5, -r15 / 6},
                                                     {0, r30 / 3, -0.5, -r15 / 6},
                                                     {0, 0, -0.5, r15 / 2},
                                                     {0, 0, 2, 0}};
  for (uint32_t j = 0; j < 5; ++j) {
    ASSERT_EQ(model.V[j].Rows(), 4u);
    for (uint32_t l = 0; l < 4; ++l) EXPECT_NEAR(model.V[j].At(l), expected[j][l], 1e-14) << j << "," << l;
    // Squared radius 4 and squared edge 10 belong together: in four dimensions a regular simplex
    // has edge^2 = 2 * r^2 * 5 / 4, which is 10 for r = 2.
    EXPECT_NEAR(SquaredNorm(model.V[j]), 4.0, 1e-13) << j;
    for (uint32_t i = 0; i < j; ++i) EXPECT_NEAR(SquaredNorm(model.V[j] - model.V[i]), 10.0, 1e-13) << i << "-" << j;
  }
  // The vertices add up to zero, so the simplex is centred on the origin.
  TMatrix sum(4, 1);
  for (const TMatrix& v : model.V) sum += v;
  EXPECT_NEAR(SquaredNorm(sum), 0.0, 1e-26);

  BuildSimplex(1.0);
  for (uint32_t j = 0; j < 5; ++j) {
    for (uint32_t l = 0; l < 4; ++l) EXPECT_NEAR(model.V[j].At(l), expected[j][l] / 2, 1e-14) << j << "," << l;
  }
}

TEST(Simplex, FacesAreVertexSubsetsInColexOrderWithTheirSigns) {
  BuildShape(2);
  // Colex order compares the largest vertex first, so all the edges among vertices 0 to 3 come
  // before the first one that uses vertex 4, which is edge 6.
  const std::vector<std::vector<uint32_t>> edges = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3},
                                                    {2, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
  for (uint32_t e = 0; e < 10; ++e) {
    EXPECT_EQ(VertexSet(1, e), edges[e]) << e;
    EXPECT_EQ(Boundary(1, e), (TEntries{{edges[e][0], -1}, {edges[e][1], +1}})) << e;
  }
  const std::vector<std::vector<uint32_t>> triangles = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 4},
                                                        {0, 2, 4}, {1, 2, 4}, {0, 3, 4}, {1, 3, 4}, {2, 3, 4}};
  // Triangle 0 reads as a cycle: +0 runs 0 to 1, +2 runs 1 to 2, and -1 runs edge {0, 2} backwards
  // from 2 to 0.
  const std::vector<TEntries> triangleBoundaries = {
      {{0, +1}, {1, -1}, {2, +1}}, {{0, +1}, {3, -1}, {4, +1}}, {{1, +1}, {3, -1}, {5, +1}}, {{2, +1}, {4, -1}, {5, +1}},
      {{0, +1}, {6, -1}, {7, +1}}, {{1, +1}, {6, -1}, {8, +1}}, {{2, +1}, {7, -1}, {8, +1}}, {{3, +1}, {6, -1}, {9, +1}},
      {{4, +1}, {7, -1}, {9, +1}}, {{5, +1}, {8, -1}, {9, +1}}};
  for (uint32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(VertexSet(2, i), triangles[i]) << i;
    EXPECT_EQ(Boundary(2, i), triangleBoundaries[i]) << i;
  }
  const std::vector<std::vector<uint32_t>> tetrahedra = {
      {0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 2, 3, 4}, {1, 2, 3, 4}};
  // Each triangle lies in two tetrahedra with opposite signs: triangle 0 is +1 in tetrahedron 0
  // and -1 in tetrahedron 1. That makes the shared faces cancel when all five tetrahedra count as
  // +1.
  const std::vector<TEntries> tetrahedronBoundaries = {{{0, +1}, {1, -1}, {2, +1}, {3, -1}},
                                                       {{0, -1}, {4, +1}, {5, -1}, {6, +1}},
                                                       {{1, +1}, {4, -1}, {7, +1}, {8, -1}},
                                                       {{2, -1}, {5, +1}, {7, -1}, {9, +1}},
                                                       {{3, +1}, {6, -1}, {8, +1}, {9, -1}}};
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(VertexSet(3, i), tetrahedra[i]) << i;
    EXPECT_EQ(Boundary(3, i), tetrahedronBoundaries[i]) << i;
  }
  EXPECT_EQ(Boundary(4, 0), (TEntries{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST(Simplex, AnchorsFollowTheFirstEntries) {
  BuildShape(2);
  // An anchor here is the face's smallest vertex: edge 9 is {3, 4}, triangle 9 is {2, 3, 4} and
  // tetrahedron 4 is {1, 2, 3, 4}.
  EXPECT_EQ(model.FL_[1][9].anchor, 3u);
  EXPECT_EQ(model.FL_[2][9].anchor, 2u);
  EXPECT_EQ(model.FL_[3][4].anchor, 1u);
  EXPECT_EQ(model.FL_[4][0].anchor, 0u);
  for (uint32_t k = 1; k <= 4; ++k) {
    for (const TFace& f : model.FL_[k]) EXPECT_EQ(f.anchor, BoundaryFace(f, 0).anchor) << "dimension " << k;
  }
}
