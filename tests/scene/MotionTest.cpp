// The ways of turning in 4-space: the double rotation moves every point alike, the tumble turns
// in all six planes, and the speed scales both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "scene/Motion.h"
#include "scene/Scene.h"

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

class MotionTest : public SceneTest {
 protected:
  // The angle in degrees each vertex of the model moves through in one tick, from tick `after`.
  std::vector<double> AnglesOfOneTick(int32_t motion, int after) {
    scene.motion = motion;
    for (int i = 0; i < after; ++i) FrameTick(window);
    const TMatrix before = scene.rotation4d;
    FrameTick(window);
    std::vector<double> angles;
    for (const TMatrix& v : model.V) {
      const TMatrix a = before * v, b = scene.rotation4d * v;
      const double cosine = Dot(a, b) / std::sqrt(SquaredNorm(a) * SquaredNorm(b));
      angles.push_back(std::acos(std::clamp(cosine, -1.0, 1.0)) * degreesPerRadian);
    }
    return angles;
  }

  TRecordingWindow window{0, {0, 0, 400, 300}, false};
};

double Spread(const std::vector<double>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return *high - *low;
}

TEST_F(MotionTest, TheDoubleRotationMovesEveryVertexByTheSameAngleATick) {
  for (const int shape : {0, 4, 6}) {
    SCOPED_TRACE(shape);
    Setup(shape, true, false, 2.0);
    SetUpWindowCamera(window);
    // Early on, and after two full turns have brought a random new pair of planes.
    for (const int after : {3, 400}) {
      const std::vector<double> angles = AnglesOfOneTick(motionDouble, after);
      for (const double angle : angles) EXPECT_NEAR(angle, 2.0, 1e-9);
    }
    // In one plane the points near the plane it leaves fixed move less (the Hypercube's vertices
    // all lie alike to its first plane).
    if (shape == 0) continue;
    Setup(shape, true, false, 2.0);
    EXPECT_GT(Spread(AnglesOfOneTick(motionPlane, 3)), 0.5);
  }
}

// The generator of the turn from one tick to the next, in the axes' planes (xy, xz, xw, yz, yw, zw).
std::vector<double> StepPlanes(const TMatrix& before, const TMatrix& after) {
  TMatrix inverse(4, 4);
  for (uint32_t r = 0; r < 4; ++r) {
    for (uint32_t c = 0; c < 4; ++c) inverse(r, c) = before(c, r);
  }
  const TMatrix step = after * inverse;
  std::vector<double> planes;
  for (const auto& plane : tumblePlanes) planes.push_back((step(plane[1], plane[0]) - step(plane[0], plane[1])) / 2.0);
  return planes;
}

TEST_F(MotionTest, TheTumbleTurnsInAllSixPlanesAtDriftingRatesAndStaysARotation) {
  Setup(4, true, false, 1.0);
  SetUpWindowCamera(window);
  scene.motion = motionTumble;
  std::vector<std::vector<double>> steps;
  for (int tick = 0; tick < 3001; ++tick) {
    const TMatrix before = scene.rotation4d;
    FrameTick(window);
    if (tick % 1500 == 0) steps.push_back(StepPlanes(before, scene.rotation4d));
  }
  for (const auto& step : steps) {
    for (const double turn : step) EXPECT_GT(std::fabs(turn), 0.1 / degreesPerRadian);
  }
  // Each plane's rate drifts, no two planes alike.
  for (uint32_t k = 0; k < 6; ++k) {
    EXPECT_GT(std::max(std::fabs(steps[0][k] - steps[1][k]), std::fabs(steps[1][k] - steps[2][k])), 1e-4) << k;
    for (uint32_t j = 0; j < k; ++j) EXPECT_NE(TumbleRate(j, 0.0), TumbleRate(k, 0.0));
  }
  // A turn made of thousands still has orthonormal columns.
  for (uint32_t i = 0; i < 4; ++i) {
    for (uint32_t j = 0; j < 4; ++j) {
      double dot = 0.0;
      for (uint32_t r = 0; r < 4; ++r) dot += scene.rotation4d(r, i) * scene.rotation4d(r, j);
      EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12);
    }
  }
}

TEST_F(MotionTest, GivenTumbleRatesTurnTheirPlanesByTheSpeedTimesTheRate) {
  const struct {
    double speed;
    double rates[6];
  } cases[] = {
      {1.0, {0, 0, 2.0, 0, 0, 0}},
      {3.0, {0, 0, 2.0, 0, 0, 0}},
      {0.5, {0.5, 0, 0, 0, 0, -1.0}},
      {0.0, {1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    Setup(0, true, false, c.speed);
    SetUpWindowCamera(window);
    scene.motion = motionTumble;
    scene.tumbleRatesGiven = true;
    std::copy(std::begin(c.rates), std::end(c.rates), scene.tumbleRates);
    FrameTick(window);
    const TMatrix before = scene.rotation4d;
    FrameTick(window);
    const std::vector<double> planes = StepPlanes(before, scene.rotation4d);
    for (uint32_t k = 0; k < 6; ++k) {
      EXPECT_NEAR(std::asin(planes[k]) * degreesPerRadian, c.speed * c.rates[k], 1e-6) << k;
    }
  }
}

}  // namespace
