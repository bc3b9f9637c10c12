// Which facets face the 4D eye, for shapes that do not sit centred on the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/Scene.h"

namespace {

using OffCentreFacing = SceneTest;

const double pi = 3.141592653589793;

// Every corner of the polygon in (x, y) with every corner of the rectangle of half sides a, b in
// (z, w), moved by shift.
std::set<uint32_t> FacetVertices(uint32_t c) {
  std::set<uint32_t> on;
  for (const TIncidence& g : model.FL_[3][c].boundary) {
    for (const TIncidence& e : g.face->boundary) {
      for (const TIncidence& v : e.face->boundary) on.insert(v.face->anchor);
    }
  }
  return on;
}

// Whether the eye lies on the far side of facet c's hyperplane from the rest of the shape, or
// in it; found from the rotated vertices alone, through the 4D cross product of three edges of
// the facet. Sets nearlyIn where the eye lies too close to the hyperplane to tell.
bool EyeSeesFacet(uint32_t c, bool& nearlyIn) {
  const std::set<uint32_t> on = FacetVertices(c);
  const std::vector<TMatrix>& V = scene.rotated4d.V;
  const TMatrix& base = V[*on.begin()];
  std::vector<TMatrix> spokes;
  for (uint32_t v : on) spokes.push_back(V[v] - base);
  TMatrix normal(4, 1);
  for (size_t i = 0; i < spokes.size(); ++i) {
    for (size_t j = i + 1; j < spokes.size(); ++j) {
      for (size_t k = j + 1; k < spokes.size(); ++k) {
        TMatrix m(4, 4), n(4, 1);
        m.SetColumn(1, spokes[i]).SetColumn(2, spokes[j]).SetColumn(3, spokes[k]);
        for (uint32_t axis = 0; axis < 4; ++axis) {
          TMatrix e(4, 1);
          e.At(axis) = 1.0;
          m.SetColumn(0, e);
          n.At(axis) = Determinant(m);
        }
        if (SquaredNorm(n) > SquaredNorm(normal)) normal = n;
      }
    }
  }
  normal *= 1.0 / std::sqrt(SquaredNorm(normal));
  for (uint32_t v = 0; v < V.size(); ++v) {
    if (on.count(v) == 0 && Dot(normal, V[v] - base) > 0.0) normal *= -1.0;
  }
  const double height = Dot(normal, scene.eye4d - base);
  nearlyIn = std::fabs(height) < 1e-9;
  return height >= 0.0;
}

}  // namespace

TEST_F(OffCentreFacing, FrontFacetsAreTheOnesTheEyeSees) {
  const struct {
    const char* name;
    std::vector<TMatrix> vertices;
  } shapes[] = {
      {"Hypercube off the origin", OffCentreHypercube()},
      {"scalene triangular prism times a segment", ScalenePrismPrism(Vector4(0, 0, 0, 0))},
  };
  TRecordingWindow window(0);
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Setup(0);
    BuildFromVertices(shape.vertices, shape.name);
    UseBuiltModel();
    SetUpWindowCamera(window);
    uint32_t fronts = 0, backs = 0;
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const double theta = degrees * pi / 180;
      scene.rotation4d = PlaneRotation(Vector4(1, 0, 0, 0), Vector4(0, 0, 0, 1), theta) *
                         PlaneRotation(Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), 2 * theta);
      ProjectAndClassify(window);
      for (uint32_t c = 0; c < NumFaces(model, 3); ++c) {
        bool nearlyIn = false;
        const bool sees = EyeSeesFacet(c, nearlyIn);
        if (nearlyIn) continue;
        EXPECT_EQ(scene.frontFacet[c], sees) << degrees << " degrees, facet " << c;
        ++(sees ? fronts : backs);
      }
    }
    EXPECT_GT(fronts, 0u);
    EXPECT_GT(backs, 0u);
  }
}
