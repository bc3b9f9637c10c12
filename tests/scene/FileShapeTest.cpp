// The user's shape from a file in the scene: built from the corners of its points' hull in place
// of the shape setting's row, and that row shown instead when the hull fails.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "scene/FileShape.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTour.h"

namespace {

class FileShape : public SceneTest {
 protected:
  void TearDown() override {
    SetFileShape({}, "");
    SceneTest::TearDown();
  }
};

std::vector<TMatrix> CubeWithInsidePoints() {
  std::vector<TMatrix> points;
  for (int i = 0; i < 16; ++i) {
    points.push_back(Vector4(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5, i & 8 ? 0.5 : -0.5));
  }
  points.push_back(Vector4(0, 0, 0, 0));         // inside
  points.push_back(Vector4(0.5, 0, 0, 0));       // inside a cell
  points.push_back(Vector4(0.5, 0.5, 0.5, 0));   // on an edge
  points.push_back(Vector4(0.5, 0.5, 0.5, 0.5 + 1e-12));  // a corner again, within the tolerance
  return points;
}

std::vector<TMatrix> OnTheSphere(size_t count) {
  std::mt19937 random(7);
  std::normal_distribution<double> normal;
  std::vector<TMatrix> points;
  for (size_t i = 0; i < count; ++i) {
    TMatrix p = Vector4(normal(random), normal(random), normal(random), normal(random));
    points.push_back(p * (1.0 / std::sqrt(SquaredNorm(p))));
  }
  return points;
}

TEST_F(FileShape, IsBuiltFromTheCornersOfItsPointsAsLargeAsTheRegularShapes) {
  SetFileShape(CubeWithInsidePoints(), "cube.txt");
  scene.shape = 4;
  SetupScene();
  EXPECT_EQ(ShownShape(), fileShapeEntry);
  EXPECT_EQ(FileShapeFailure(), "");
  const uint32_t counts[4] = {16, 32, 24, 8};
  for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(NumFaces(model, k), counts[k]) << k;
  for (const TMatrix& v : model.V) EXPECT_NEAR(std::sqrt(SquaredNorm(v)), 2.0, 1e-12);
  EXPECT_EQ(scene.frontFacet.size(), 8u);
  EXPECT_EQ(scene.shape, 4);

  SetFileShape({}, "");
  SetupScene();
  EXPECT_EQ(ShownShape(), 4);
  EXPECT_EQ(NumFaces(model, 3), 24u);
}

TEST_F(FileShape, WhoseHullHasTooManyCellsGivesWayToTheShapeSetting) {
  SetFileShape(OnTheSphere(520), "sphere.txt");
  scene.shape = 4;
  SetupScene();
  EXPECT_FALSE(HasFileShape());
  EXPECT_EQ(FileShapeFailure(), "its hull has more than 3000 cells");
  EXPECT_EQ(ShownShape(), 4);
  EXPECT_EQ(NumFaces(model, 3), 24u);
  EXPECT_EQ(scene.frontFacet.size(), 24u);
}

// Point sets at the edge of what the hull's tolerance tells apart: each builds a lattice that
// holds together, or fails and says so; none stops the program.
TEST_F(FileShape, NearlyDegeneratePointSetsBuildOrFailWithoutStopping) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const auto flat = [&](double thickness, size_t count) {
    std::vector<TMatrix> points;
    for (size_t i = 0; i < count; ++i) points.push_back(Vector4(unit(random), unit(random), unit(random), thickness * unit(random)));
    return points;
  };
  const auto nearTwins = [&](double distance) {
    std::vector<TMatrix> points = CubeWithInsidePoints();
    for (size_t i = 0; i < 16; ++i) points.push_back(points[i] + Vector4(distance, -distance, distance, 0));
    return points;
  };
  const auto nearFacet = [&](double below) {
    std::vector<TMatrix> points = CubeWithInsidePoints();
    for (int i = 0; i < 20; ++i) points.push_back(Vector4(0.5 - below, 0.4 * unit(random), 0.4 * unit(random), 0.4 * unit(random)));
    return points;
  };
  const std::vector<std::vector<TMatrix>> sets = {
      flat(1e-5, 40),  flat(1e-6, 40),  flat(1e-8, 12),  nearTwins(1e-7), nearTwins(1e-9),
      nearTwins(1e-11), nearFacet(1e-8), nearFacet(1e-10), nearFacet(1e-12), OnTheSphere(60),
  };
  int built = 0;
  for (size_t i = 0; i < sets.size(); ++i) {
    const char* failure = BuildFromPoints(sets[i], 3000);
    if (failure != nullptr) continue;
    ++built;
    // Euler's relation for the boundary of a 4-polytope, and every corner one of the points.
    EXPECT_EQ(int(NumFaces(model, 0)) - int(NumFaces(model, 1)) + int(NumFaces(model, 2)) - int(NumFaces(model, 3)), 0)
        << "set " << i;
    EXPECT_TRUE(CheckLattice()) << "set " << i;
    EXPECT_LE(NumFaces(model, 0), sets[i].size()) << "set " << i;
  }
  EXPECT_GE(built, 5);
}

}  // namespace
