// The cross-section's solid: its corners, edges and faces for cuts whose answer is known, and
// the shape of a polyhedron for cuts of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/Scene.h"
#include "scene/Section.h"

namespace {

using Section = SceneTest;

// The model's vertices under the reflection that takes a to the unit w axis (a of unit length).
std::vector<TMatrix> Reflected(const TMatrix& a) {
  TMatrix u = a - Vector4(0, 0, 0, 1);
  u *= 1.0 / std::sqrt(SquaredNorm(u));
  std::vector<TMatrix> V;
  for (const TMatrix& v : model.V) V.push_back(v - u * (2.0 * Dot(u, v)));
  return V;
}

double Distance(const std::array<double, 4>& p, const std::array<double, 4>& q) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) sum += (p[k] - q[k]) * (p[k] - q[k]);
  return std::sqrt(sum);
}

struct TKnownCut {
  const char* name;
  bool vertexFirst;  // the Hypercube turned so that a corner points along w, else as built
  double level;
  size_t points, edges, faces;
  uint32_t corners;     // of every face
  double edgeLength;    // of every edge
};

TEST_F(Section, TheHypercubesCutsAreACubeThroughTheCentreAndATetrahedronNearACorner) {
  const TKnownCut cuts[] = {
      {"through the centre along a cube's normal", false, 0.0, 8, 12, 6, 4, 2.0},
      {"near the far cube", false, -0.9, 8, 12, 6, 4, 2.0},
      {"a tenth below the top corner", true, 1.9, 4, 6, 4, 3, 0.1 * std::sqrt(8.0)},
      {"through the middle, corner first", true, 0.0, 12, 18, 8, 0, 0.0},  // an octahedron's truncation
  };
  Setup(0);
  for (const TKnownCut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    const std::vector<TMatrix> V = cut.vertexFirst ? Reflected(Vector4(0.5, 0.5, 0.5, 0.5)) : model.V;
    TSection section;
    CutSection(V, cut.level, section);
    EXPECT_EQ(section.points.size(), cut.points);
    EXPECT_EQ(section.edges.size(), cut.edges);
    ASSERT_EQ(section.faces.size(), cut.faces);
    for (const TSectionFace& face : section.faces) {
      if (cut.corners) EXPECT_EQ(face.count, cut.corners);
    }
    for (const TSectionEdge& edge : section.edges) {
      if (cut.edgeLength > 0.0) EXPECT_NEAR(Distance(section.points[edge.a], section.points[edge.b]), cut.edgeLength, 1e-9);
    }
    for (const auto& p : section.points) EXPECT_DOUBLE_EQ(p[3], cut.level);
  }
  // The cube's faces are those of the six cells across x, y and z; the cells at w = +-1 are missed.
  TSection cube;
  CutSection(model.V, 0.0, cube);
  for (const TSectionFace& face : cube.faces) EXPECT_NEAR(model.facetPlanes[face.cell].normal.At(3), 0.0, 1e-12);
}

TEST_F(Section, AHyperplaneBeyondTheShapeCutsNothing) {
  Setup(0);
  TSection section;
  for (const double level : {1.0 + 1e-9, -5.0, 7.0}) {
    CutSection(model.V, level, section);
    EXPECT_TRUE(section.points.empty() && section.edges.empty() && section.faces.empty()) << level;
  }
  // Corners on the hyperplane count as above it: at the near cube's own hyperplane the cut is
  // the near cube, at the far cube's nothing.
  CutSection(model.V, -1.0, section);
  EXPECT_TRUE(section.faces.empty());
  CutSection(model.V, 1.0, section);
  EXPECT_EQ(section.faces.size(), 6u);
}

// Every cut of a simple shape in general position is a simple polyhedron: V - E + F = 2, three
// edges at every corner, each edge between the faces of two different cells, faces closed.
TEST_F(Section, EveryCutOfTheSimpleShapesIsAClosedPolyhedron) {
  for (const int shape : {0, 1, 6}) {
    Setup(shape);
    const std::vector<TMatrix> V = Reflected(Vector4(0.1, 0.7, -0.3, 0.4) * (1.0 / std::sqrt(0.75)));
    double low = 0.0, high = 0.0;
    ExtentAlongW(V, low, high);
    for (double phase = 0.0; phase < 360.0; phase += 7.0) {
      TSection section;
      CutSection(V, SweepLevel(low, high, phase), section);
      ASSERT_FALSE(section.faces.empty()) << shape << " " << phase;
      EXPECT_EQ(static_cast<int>(section.points.size()) - static_cast<int>(section.edges.size()) +
                    static_cast<int>(section.faces.size()),
                2)
          << shape << " " << phase;
      std::map<uint32_t, int> degree;
      for (const TSectionEdge& edge : section.edges) {
        EXPECT_NE(edge.cells[0], edge.cells[1]);
        ++degree[edge.a];
        ++degree[edge.b];
      }
      for (const auto& [point, n] : degree) EXPECT_EQ(n, 3) << shape << " " << phase << " " << point;
      size_t corners = 0;
      for (const TSectionFace& face : section.faces) corners += face.count;
      EXPECT_EQ(corners, 2 * section.edges.size());
    }
  }
}

TEST(SectionSweep, RunsFromNearTheFarEndThroughTheMiddleToNearTheNearEndAndBack) {
  EXPECT_NEAR(SweepLevel(-2.0, 2.0, 90.0), 0.0, 1e-12);
  EXPECT_NEAR(SweepLevel(-2.0, 2.0, 270.0), 0.0, 1e-12);
  EXPECT_NEAR(SweepLevel(-2.0, 2.0, 0.0), -1.92, 1e-12);
  EXPECT_NEAR(SweepLevel(-2.0, 2.0, 180.0), 1.92, 1e-12);
  EXPECT_NEAR(SweepLevel(-2.0, 2.0, 359.999), SweepLevel(-2.0, 2.0, 0.0), 1e-6);
}

}  // namespace
