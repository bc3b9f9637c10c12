// The general builder on shapes that are not centred on the origin or not regular: their
// lattices, their facets' hyperplanes and the orientation that faces outwards along them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "LatticeTestSupport.h"
#include "linalg/PlaneRotation.h"

namespace {

using TPolygon = std::vector<std::array<double, 2>>;

const double pi = 3.141592653589793;

// Every corner of the first polygon (in x, y) with every corner of the second (in z, w), moved by
// shift: the product of two polygons, a prism of a prism when one of them is a rectangle.
std::vector<TMatrix> Duoprism(const TPolygon& first, const TPolygon& second, const TMatrix& shift) {
  std::vector<TMatrix> vertices;
  for (const auto& a : first) {
    for (const auto& b : second) vertices.push_back(Vector4(a[0], a[1], b[0], b[1]) + shift);
  }
  return vertices;
}

double Area(const TPolygon& p) {
  double twice = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return std::fabs(twice) / 2;
}

struct TShapeCase {
  std::string name;
  std::vector<TMatrix> vertices;
  uint32_t counts[4];  // vertices, edges, 2-faces, 3-faces
  double volume;
  bool originOutside;
};

std::vector<TShapeCase> ShapeCases() {
  const TPolygon square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const TPolygon scalene = {{-1.0, -0.6}, {1.4, -0.4}, {0.2, 1.3}};
  const TPolygon rectangle = {{-0.8, -0.5}, {0.8, -0.5}, {0.8, 0.5}, {-0.8, 0.5}};
  TPolygon pentagon;
  for (int i = 0; i < 5; ++i) pentagon.push_back({std::cos(2 * pi * i / 5), std::sin(2 * pi * i / 5)});
  return {
      {"Hypercube moved by (3,1,0,2)", Duoprism(square, square, Vector4(3, 1, 0, 2)), {16, 32, 24, 8}, 16.0, true},
      {"scalene triangular prism times a segment", Duoprism(scalene, rectangle, Vector4(0, 0, 0, 0)),
       {12, 24, 19, 7}, Area(scalene) * Area(rectangle), false},
      {"triangle-pentagon duoprism moved off the origin", Duoprism(scalene, pentagon, Vector4(2, 0, 1, 1)),
       {15, 30, 23, 8}, Area(scalene) * Area(pentagon), true},
  };
}

TMatrix Mean(const std::vector<uint32_t>& on) {
  TMatrix mean(4, 1);
  for (uint32_t v : on) mean += model.V[v];
  return mean * (1.0 / on.size());
}

// The volume of the cone from apex over facet c, signed by the facet's orientation: the facet cut
// into simplices by coning from the anchors of its 2-faces and edges, as the polytope's volume is.
double ConeVolume(uint32_t c, const TMatrix& apex) {
  const TFace& facet = model.FL_[3][c];
  TMatrix m(4, 4);
  m.SetColumn(3, model.V[facet.anchor] - apex);
  double total = 0.0;
  for (const TIncidence& hi : facet.boundary) {
    m.SetColumn(2, model.V[hi.face->anchor] - apex);
    for (const TIncidence& ai : hi.face->boundary) {
      m.SetColumn(1, model.V[ai.face->anchor] - apex);
      for (const TIncidence& di : ai.face->boundary) {
        m.SetColumn(0, model.V[di.face->anchor] - apex);
        total += Determinant(m) * (di.sign * ai.sign * hi.sign);
      }
    }
  }
  return total / 24;
}

}  // namespace

TEST(AnyConvexShape, LatticesHaveTheirCountsAndVolume) {
  for (const TShapeCase& shape : ShapeCases()) {
    SCOPED_TRACE(shape.name);
    BuildFromVertices(shape.vertices, "test");
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(NumFaces(model, k), shape.counts[k]) << "k = " << k;
    EXPECT_EQ(NumFaces(model, 4), 1u);
    EXPECT_TRUE(CheckLattice());
    EXPECT_NEAR(SignedVolume(), shape.volume, 1e-12);
  }
}

// Each facet's hyperplane holds its vertices and has every other vertex below it, and its
// normal points away from the inside, wherever the origin lies.
TEST(AnyConvexShape, FacetPlanesHoldTheirFacetsAndPointOutwards) {
  for (const TShapeCase& shape : ShapeCases()) {
    SCOPED_TRACE(shape.name);
    BuildFromVertices(shape.vertices, "test");
    ASSERT_EQ(model.facetPlanes.size(), NumFaces(model, 3));
    std::vector<uint32_t> all(NumFaces(model, 0));
    for (uint32_t v = 0; v < all.size(); ++v) all[v] = v;
    const TMatrix inside = Mean(all);
    bool originBeyondSome = false;
    for (uint32_t c = 0; c < NumFaces(model, 3); ++c) {
      const TFacetPlane& plane = model.facetPlanes[c];
      const std::vector<uint32_t> on = VertexSet(3, c);
      EXPECT_NEAR(SquaredNorm(plane.normal), 1.0, 1e-14) << "facet " << c;
      EXPECT_LT(Dot(plane.normal, inside), plane.offset - 0.1) << "facet " << c;
      for (uint32_t v = 0; v < all.size(); ++v) {
        const double height = Dot(plane.normal, model.V[v]) - plane.offset;
        if (std::binary_search(on.begin(), on.end(), v)) {
          EXPECT_NEAR(height, 0.0, 1e-12) << "facet " << c << ", vertex " << v;
        } else {
          EXPECT_LT(height, -0.1) << "facet " << c << ", vertex " << v;
        }
      }
      originBeyondSome = originBeyondSome || plane.offset < 0.0;
    }
    EXPECT_EQ(originBeyondSome, shape.originOutside);
  }
}

// The orientation turns every facet outwards along its own normal: the cone over it from a
// point just inside its hyperplane has positive volume, from a point just outside negative.
TEST(AnyConvexShape, OrientationFacesOutwardsAlongTheNormals) {
  for (const TShapeCase& shape : ShapeCases()) {
    SCOPED_TRACE(shape.name);
    BuildFromVertices(shape.vertices, "test");
    for (uint32_t c = 0; c < NumFaces(model, 3); ++c) {
      const TMatrix centre = Mean(VertexSet(3, c));
      const TMatrix& n = model.facetPlanes[c].normal;
      EXPECT_GT(ConeVolume(c, centre - n), 1e-3) << "facet " << c;
      EXPECT_LT(ConeVolume(c, centre + n), -1e-3) << "facet " << c;
    }
  }
}
