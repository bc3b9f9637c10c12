/*
 * Builds the hypercube and its golden-ratio variant and compares the resulting lattice with the
 * expected coordinates, numbering, signs and anchors. The tests share the one global model, so
 * each builds the shape it needs before checking any faces, and an earlier test's shape has no
 * influence. Vertex numbers double as bit masks, bit l giving the sign of coordinate l, which lets
 * edges and faces be checked by bit arithmetic. The closing tests rebuild the model underneath
 * existing views and reach past the ends of the lists.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LatticeTestSupport.h"

using TEntries = std::vector<std::pair<uint32_t, int32_t>>;

namespace {

const double phi = (std::sqrt(5.0) + 1) * 0.5;

// A failed ASSERT returns from this helper alone; the calling test carries on with its next
// statement.
void ExpectSizes(const std::vector<uint32_t>& sizes) {
  for (uint32_t k = 0; k <= 4; ++k) {
    ASSERT_EQ(NumFaces(model, k), sizes[k]) << "dimension " << k;
  }
}

}  // namespace

TEST(Hypercube, FaceCountsAndBoundaryLengths) {
  BuildShape(0);
  EXPECT_EQ(model.dim, 4u);
  EXPECT_EQ(model.V.size(), 16u);
  ExpectSizes({16, 32, 24, 8, 1});
  for (uint32_t k = 0; k <= 4; ++k) {
    // A k-face has two facets for each of its k free coordinates: none for a vertex, 2 for an
    // edge, 4 for a square, 6 for a cube and 8 for the whole polytope.
    for (const TFace& f : model.FL_[k]) EXPECT_EQ(NumFacets(f), 2 * k) << "dimension " << k;
  }
}

TEST(Hypercube, VerticesSitAtTheSignsOfTheirBits) {
  BuildShape(0);
  for (uint32_t j = 0; j < 16; ++j) {
    EXPECT_EQ(model.FL_[0][j].anchor, j);
    EXPECT_TRUE(model.FL_[0][j].boundary.empty());
    ASSERT_EQ(model.V[j].Rows(), 4u);
    ASSERT_EQ(model.V[j].Cols(), 1u);
    for (uint32_t l = 0; l < 4; ++l) EXPECT_EQ(model.V[j].At(l), (j >> l & 1) ? 1.0 : -1.0) << j << "," << l;
  }
  // 5 is 0b0101, so coordinates 0 and 2 are positive and the other two negative.
  EXPECT_EQ(Coordinates(model.V[5]), (std::vector<double>{1, -1, 1, -1}));
}

TEST(Hypercube, BrickUsesGoldenRatioHalfEdges) {
  BuildShape(1);
  const double f[4] = {1 / (phi * phi), 1 / phi, 1, phi};
  EXPECT_NEAR(f[0], 0.381966, 1e-6);
  for (uint32_t j = 0; j < 16; ++j) {
    for (uint32_t l = 0; l < 4; ++l) EXPECT_DOUBLE_EQ(model.V[j].At(l), ((j >> l & 1) ? 1.0 : -1.0) * f[l]);
  }
  EXPECT_NEAR(model.V[0].At(0), -0.381966, 1e-6);
  EXPECT_NEAR(model.V[0].At(1), -0.618034, 1e-6);
  EXPECT_NEAR(model.V[0].At(3), -1.618034, 1e-6);
  // The volume is the product of the full edges 2 * f[l]: 16 * (1 / phi^2) * (1 / phi) * 1 * phi,
  // in which the last two golden factors cancel.
  EXPECT_NEAR(SignedVolume(), 16 / (phi * phi), 1e-12);
  EXPECT_NEAR(SignedVolume(), 6.111456, 1e-6);
  ExpectSizes({16, 32, 24, 8, 1});

  // Building without the brick flag has to bring back equal half edges, with nothing left of the
  // brick's factors.
  BuildHypercube(1.0, false);
  EXPECT_EQ(model.V[0].At(0), -1.0);
  EXPECT_EQ(model.V[15].At(3), 1.0);
}

TEST(Hypercube, EdgesRunAlongOneCoordinateFromNegativeToPositive) {
  BuildShape(0);
  const std::pair<uint32_t, uint32_t> listed[][2] = {{{0, 0}, {0, 8}}, {{8, 0}, {0, 4}}, {{16, 0}, {0, 2}},
                                                     {{24, 0}, {0, 1}}, {{31, 0}, {14, 15}}};
  for (const auto& edge : listed) {
    EXPECT_EQ(Boundary(1, edge[0].first), (TEntries{{edge[1].first, -1}, {edge[1].second, +1}})) << edge[0].first;
  }
  for (uint32_t e = 0; e < 32; ++e) {
    // Edges come in four groups of eight, the free coordinate falling from 3 to 0. Edge 31 is in
    // group 31 / 8 = 3, so its free bit is 1 << 0 and it joins 14 to 15.
    const uint32_t free = 1u << (3 - e / 8);
    const TFace& edge = model.FL_[1][e];
    const uint32_t tail = BoundaryFace(edge, 0).anchor;
    const uint32_t head = BoundaryFace(edge, 1).anchor;
    EXPECT_EQ(tail & free, 0u) << e;
    EXPECT_EQ(head, tail | free) << e;
    EXPECT_EQ(edge.anchor, tail) << e;
    EXPECT_EQ(FaceIndex(model, 0, BoundaryFace(edge, 0)), tail) << e;
    EXPECT_EQ(FaceIndex(model, 0, BoundaryFace(edge, 1)), head) << e;
    EXPECT_EQ(edge.boundary[0].sign, -1) << e;
    EXPECT_EQ(edge.boundary[1].sign, +1) << e;
    // Tails rise only within a group; each new group starts again at vertex 0, so its first edge
    // is not compared with the one before.
    if (e % 8 != 0) {
      EXPECT_GT(tail, BoundaryFace(model.FL_[1][e - 1], 0).anchor) << e;
    }
  }
}

TEST(Hypercube, FacesAreGroupedByTheirFreeCoordinates) {
  BuildShape(0);
  const uint32_t freePairs[6] = {0b1100, 0b1010, 0b1001, 0b0110, 0b0101, 0b0011};
  for (uint32_t i = 0; i < 24; ++i) {
    const std::vector<uint32_t> vertices = VertexSet(2, i);
    ASSERT_EQ(vertices.size(), 4u) << i;
    uint32_t varying = 0;
    // XOR with the first vertex leaves the bits in which the two differ, so the union is the mask
    // of free coordinates.
    for (uint32_t v : vertices) varying |= v ^ vertices[0];
    EXPECT_EQ(varying, freePairs[i / 4]) << i;
  }
  for (uint32_t c = 0; c < 4; ++c) {
    for (uint32_t end = 0; end < 2; ++end) {
      const std::vector<uint32_t> vertices = VertexSet(3, 2 * c + end);
      ASSERT_EQ(vertices.size(), 8u);
      for (uint32_t v : vertices) EXPECT_EQ(v >> c & 1, end) << "3-face " << 2 * c + end << " vertex " << v;
    }
  }
  // Every boundary names distinct faces in increasing order.
  for (uint32_t k = 1; k <= 4; ++k) {
    for (uint32_t i = 0; i < NumFaces(model, k); ++i) {
      const TEntries entries = Boundary(k, i);
      for (size_t e = 1; e < entries.size(); ++e) EXPECT_LT(entries[e - 1].first, entries[e].first) << k << "." << i;
    }
  }
}

TEST(Hypercube, OrientedSignsAndAnchors) {
  BuildShape(0);
  // Followed by sign, the edges close into a cycle: +0 runs 0 to 8, +12 runs 8 to 12, -4 runs 12
  // to 4 and -8 runs 4 to 0.
  EXPECT_EQ(Boundary(2, 0), (TEntries{{0, +1}, {4, -1}, {8, -1}, {12, +1}}));
  EXPECT_EQ(Boundary(3, 0), (TEntries{{0, -1}, {2, +1}, {4, +1}, {6, -1}, {12, -1}, {14, +1}}));
  // Opposite 3-faces carry opposite sign patterns, which lets both count as +1 in the polytope's
  // own boundary below.
  EXPECT_EQ(Boundary(3, 1), (TEntries{{1, +1}, {3, -1}, {5, -1}, {7, +1}, {13, +1}, {15, -1}}));
  EXPECT_EQ(Boundary(4, 0), (TEntries{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
  // Face 14 is in group 14 / 4 = 3, free in coordinates 1 and 2. The anchor has its free bits
  // clear, which leaves the fixed bit 3, vertex 8.
  EXPECT_EQ(model.FL_[2][14].anchor, 8u);
  EXPECT_EQ(model.FL_[2][23].anchor, 12u);
  EXPECT_EQ(model.FL_[3][7].anchor, 8u);
  EXPECT_EQ(model.FL_[4][0].anchor, 0u);
  for (uint32_t i = 0; i < 24; ++i) {
    std::vector<int32_t> signs;
    for (const auto& entry : Boundary(2, i)) signs.push_back(entry.second);
    EXPECT_EQ(signs, (std::vector<int32_t>{+1, -1, -1, +1})) << i;
  }
  EXPECT_EQ(SignedVolume(), 16.0);
}

// A rebuild resizes the lists in place: the views made at start see the new shape, and building
// the same shape again gives the same lattice face for face.
TEST(Lattice, RebuildsSwitchShapesInPlace) {
  const TPolytopeView rotated(4, model);
  const TPolytopeView projected(3, rotated);
  EXPECT_EQ(projected.parent, &rotated);
  EXPECT_EQ(rotated.parent, &model);
  EXPECT_EQ(projected.dim, 3u);
  EXPECT_TRUE(projected.V.empty());

  BuildShape(0);
  const std::string first = DescribeModel();
  BuildShape(2);
  ExpectSizes({5, 10, 10, 5, 1});
  // The view was made before this build, so the count is right only if it reads the model's
  // current lists.
  EXPECT_EQ(NumFaces(projected, 3), 5u);
  BuildShape(0);
  ExpectSizes({16, 32, 24, 8, 1});
  EXPECT_EQ(NumFaces(projected, 2), 24u);
  EXPECT_EQ(DescribeModel(), first);
}

TEST(LatticeDeath, AccessOutsideTheListsEndsTheProcess) {
  BuildShape(2);
  const TFace stray;
  // Dimensions end at 4, an edge has just entries 0 and 1, and a vertex has none, so each of these
  // indices is the first one out of range.
  EXPECT_DEATH(NumFaces(model, 5), "");
  EXPECT_DEATH(BoundaryFace(model.FL_[1][0], 2), "");
  EXPECT_DEATH(BoundaryFace(model.FL_[0][0], 0), "");
  // A face has an index only in the list that holds it: a 2-face is no edge, and a local face is
  // in no list.
  EXPECT_DEATH(FaceIndex(model, 1, model.FL_[2][0]), "");
  EXPECT_DEATH(FaceIndex(model, 0, stray), "");
  EXPECT_DEATH((void)model.FL_[3][5], "");
}
