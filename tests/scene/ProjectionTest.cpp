/*
 * Checks the two projection steps against hand-worked numbers, first singly and then chained.
 * ProjectTo3D reads scene.rotated4d and fills scene.projected3d; ProjectToWindow reads that and
 * fills scene.projected2d. A single-step test therefore writes the copy its step reads and
 * compares the next one, while the last test calls RotateVertices first so that the chain starts
 * from the model.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "scene/Projection.h"
#include "scene/Scene.h"

namespace {

using Projection = SceneTest;

// A camera that leaves camera space as it is.
TCamera IdentityCamera() {
  TCamera camera;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) camera.view[i][j] = i == j ? 1.0 : 0.0;
  }
  return camera;
}

TEST_F(Projection, SeesTheRotatedVerticesFromTheFourDimensionalEye) {
  struct Case {
    double x, y, z, w;
    double qx, qy, qz;
  };
  // With the eye at w = 3 a point shrinks by 1 / (3 - w): w = 1 halves (1, 1, 1) to 0.5 each, and
  // w = -1 gives a quarter, 0.25.
  const Case cases[] = {
      {1, 1, 1, 1, 0.5, 0.5, 0.5},
      {1, -1, 1, -1, 0.25, -0.25, 0.25},
      {0, 0, 0, -1, 0, 0, 0},
  };
  scene.rotated4d.V.clear();
  for (const Case& c : cases) scene.rotated4d.V.push_back(Vector4(c.x, c.y, c.z, c.w));
  TCamera camera = IdentityCamera();
  ProjectTo3D(scene.projected3d, camera);
  ASSERT_EQ(scene.projected3d.V.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const TMatrix& q = scene.projected3d.V[i];
    ASSERT_EQ(q.Rows(), 3u);
    EXPECT_DOUBLE_EQ(q.At(0), cases[i].qx) << i;
    EXPECT_DOUBLE_EQ(q.At(1), cases[i].qy) << i;
    EXPECT_DOUBLE_EQ(q.At(2), cases[i].qz) << i;
  }
}

TEST_F(Projection, MapsCameraSpaceToWholeWindowPixels) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  // The 800 by 600 window is centred on (400, 300), and the expected pixels fit 400 + 2000 * x /
  // -z and 300 + 1500 * y / -z: the third point gives 400 + 120 and 300 - 180.
  scene.projected3d.V = {Vector3(0.2, 0, -6), Vector3(0, 0, -6), Vector3(0.3, -0.6, -5)};
  ProjectToWindow(scene.projected2d, window.camera);
  ASSERT_EQ(scene.projected2d.V.size(), 3u);
  EXPECT_EQ(scene.projected2d.V[0].At(0), 467.0);  // 466.67
  EXPECT_EQ(scene.projected2d.V[0].At(1), 300.0);
  EXPECT_EQ(scene.projected2d.V[1].At(0), 400.0);
  EXPECT_EQ(scene.projected2d.V[1].At(1), 300.0);
  // y grows upwards: below the eye's level is below the centre.
  EXPECT_EQ(scene.projected2d.V[2].At(0), 520.0);
  EXPECT_EQ(scene.projected2d.V[2].At(1), 120.0);
}

TEST_F(Projection, RoundsHalfUp) {
  // With focal 1, unit scale, no offset and z = -1 the pixel is the camera-space value itself.
  TCamera camera;
  camera.focal = 1.0;
  camera.scale = {1.0, 1.0};
  camera.offset = {0.0, 0.0};
  // Ties go towards plus infinity below zero too: -3.5 becomes -3, where rounding away from zero
  // would give -4.
  const std::pair<double, double> cases[] = {{466.5, 467}, {-0.5, 0},  {-0.6, -1},
                                             {2.4999, 2},  {-3.5, -3}, {7.0, 7}};
  scene.projected3d.V.clear();
  for (const auto& c : cases) scene.projected3d.V.push_back(Vector3(c.first, c.first, -1));
  ProjectToWindow(scene.projected2d, camera);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(scene.projected2d.V[i].At(0), cases[i].second) << cases[i].first;
    EXPECT_EQ(scene.projected2d.V[i].At(1), cases[i].second) << cases[i].first;
  }
}

TEST_F(Projection, StartPositionOfTheHypercube) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  RotateVertices();
  ProjectTo3D(scene.projected3d, window.camera);
  ProjectToWindow(scene.projected2d, window.camera);
  ASSERT_EQ(scene.projected2d.V.size(), 16u);

  // This corner first shrinks to (0.5, 0.5, 0.5). The camera at (2, 3, 5) is sqrt(38) = 6.1644
  // from the origin, so the depth is 6.1644 - 5 / 6.1644 = 5.3533, negative in front of the
  // camera.
  const TMatrix& p = scene.projected3d.V[HypercubeVertex(1, 1, 1, 1)];
  EXPECT_NEAR(p.At(0), 0.278543, 1e-6);
  EXPECT_NEAR(p.At(1), 0.120495, 1e-6);
  EXPECT_NEAR(p.At(2), -5.353307, 1e-6);

  struct Case {
    int x, y, z, w;
    double X, Y;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 504, 334}, {-1, -1, -1, -1, 358, 286}, {-1, -1, -1, 1, 320, 274}};
  for (const Case& c : cases) {
    const TMatrix& q = scene.projected2d.V[HypercubeVertex(c.x, c.y, c.z, c.w)];
    EXPECT_EQ(q.At(0), c.X) << c.x << c.y << c.z << c.w;
    EXPECT_EQ(q.At(1), c.Y) << c.x << c.y << c.z << c.w;
  }
}

}  // namespace
