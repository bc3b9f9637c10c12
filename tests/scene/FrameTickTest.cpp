#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "scene/FrameTick.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "scene/Visibility.h"

namespace {

class FrameTickTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SetUpWindowCamera(first);
  }
  void Tick(int count, TSaverWindow& window) {
    for (int i = 0; i < count; ++i) FrameTick(window);
  }
  void Tick(int count) { Tick(count, first); }

  // The bookkeeping tests need no pictures.
  TRecordingWindow first{0, {0, 0, 800, 600}, false};
};

bool SameFrame(const TMatrix (&a)[4], const TMatrix (&b)[4]) {
  for (int i = 0; i < 4; ++i) {
    for (uint32_t k = 0; k < 4; ++k) {
      if (a[i].At(k) != b[i].At(k)) return false;
    }
  }
  return true;
}

void ExpectOrthonormal(const TMatrix (&frame)[4]) {
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(frame[i].Rows(), 4u);
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(Dot(frame[i], frame[j]), i == j ? 1.0 : 0.0, 1e-9) << i << "," << j;
    }
  }
}

struct TFrameCopy {
  TMatrix v[4];
  TFrameCopy() {
    for (int i = 0; i < 4; ++i) v[i] = scene.frame4d[i];
  }
};

TEST_F(FrameTickTest, TwoTurnsAtSpeedOneThenANewPlane) {
  const TFrameCopy start;
  Tick(359);
  EXPECT_EQ(scene.angle4d, 359.0);
  EXPECT_EQ(scene.turns, 0u);
  Tick(1);
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_EQ(scene.turns, 1u);
  EXPECT_TRUE(SameFrame(scene.frame4d, start.v));
  Tick(360);
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_EQ(scene.turns, 0u);
  EXPECT_FALSE(SameFrame(scene.frame4d, start.v));
  ExpectOrthonormal(scene.frame4d);
  EXPECT_TRUE(platform.beeps.empty());
}

TEST_F(FrameTickTest, EveryTableSpeedEndsItsTurnOnExactlyZero) {
  for (int index = 1; index < speedCount; ++index) {
    const double speed = SpeedTable[index];
    Setup(0, true, false, speed);
    const int ticks = static_cast<int>(360.0 / speed);
    Tick(ticks - 1);
    EXPECT_EQ(scene.turns, 0u) << speed;
    EXPECT_EQ(scene.angle4d, 360.0 - speed) << speed;
    Tick(1);
    EXPECT_EQ(scene.angle4d, 0.0) << speed;
    EXPECT_EQ(scene.turns, 1u) << speed;
  }
  EXPECT_EQ(static_cast<int>(360.0 / SpeedTable[1]), 11520);
}

TEST_F(FrameTickTest, RotationTurnsTheXWPlaneFirst) {
  Tick(90);
  // x' = cos t x - sin t w, w' = sin t x + cos t w at t = 90 degrees.
  const TMatrix& R = scene.rotation4d;
  EXPECT_NEAR(R(0, 3), -1.0, 1e-12);
  EXPECT_NEAR(R(3, 0), 1.0, 1e-12);
  EXPECT_NEAR(R(0, 0), 0.0, 1e-12);
  EXPECT_NEAR(R(1, 1), 1.0, 1e-12);
  EXPECT_NEAR(R(2, 2), 1.0, 1e-12);
}

TEST_F(FrameTickTest, ChangeRequestWaitsForTheAngleToComeBackToZero) {
  scene.angle4d = 37;
  scene.turns = 1;
  scene.changeRotation = true;
  const TFrameCopy start;
  Tick(322);
  EXPECT_EQ(scene.angle4d, 359.0);
  EXPECT_TRUE(scene.changeRotation);
  EXPECT_TRUE(SameFrame(scene.frame4d, start.v));
  Tick(1);
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_FALSE(scene.changeRotation);
  EXPECT_EQ(scene.turns, 0u);  // the wrap's count is dropped with the old plane
  EXPECT_FALSE(SameFrame(scene.frame4d, start.v));
  ExpectOrthonormal(scene.frame4d);
}

TEST_F(FrameTickTest, HeldRotationCountsNoTurns) {
  scene.holdRotation = true;
  const TFrameCopy start;
  Tick(1080);
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_EQ(scene.turns, 0u);
  EXPECT_TRUE(SameFrame(scene.frame4d, start.v));
}

TEST_F(FrameTickTest, NegativeSpeedFallsBelowZeroWithoutCounting) {
  scene.speed = -1;
  scene.angle4d = 2;
  scene.changeRotation = true;
  const TFrameCopy start;
  Tick(1);
  EXPECT_EQ(scene.angle4d, 1.0);
  EXPECT_TRUE(scene.changeRotation);
  Tick(1);  // the one tick whose angle is exactly 0
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_FALSE(scene.changeRotation);
  EXPECT_FALSE(SameFrame(scene.frame4d, start.v));

  const TFrameCopy changed;
  scene.changeRotation = true;
  Tick(800);
  EXPECT_EQ(scene.angle4d, -800.0);
  EXPECT_EQ(scene.turns, 0u);
  EXPECT_TRUE(scene.changeRotation);
  EXPECT_TRUE(SameFrame(scene.frame4d, changed.v));
}

TEST_F(FrameTickTest, OnlyTheFirstOrPreviewWindowAdvances) {
  const struct {
    int32_t monitorIndex;
    bool advances;
  } cases[] = {{-1, true}, {0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    Setup(0, true, true, 1.0);
    TRecordingWindow window(c.monitorIndex, {0, 0, 640, 480}, false);
    SetUpWindowCamera(window);
    Tick(10, window);
    EXPECT_EQ(scene.angle4d, c.advances ? 10.0 : 0.0) << c.monitorIndex;
    EXPECT_EQ(scene.angle3d, c.advances ? 10.0 : 0.0) << c.monitorIndex;
  }

  // Two monitors: the angles move once per tick of window 0, whatever window 1 does.
  Setup(0, true, true, 1.0);
  TRecordingWindow second(1, {0, 0, 640, 480}, true);
  SetUpWindowCamera(second);
  for (int i = 0; i < 10; ++i) {
    FrameTick(first);
    FrameTick(second);
    FrameTick(second);
  }
  EXPECT_EQ(scene.angle4d, 10.0);
  EXPECT_EQ(scene.angle3d, 10.0);
  EXPECT_EQ(second.frames, 20);
  EXPECT_FALSE(second.needsRedraw);
}

TEST_F(FrameTickTest, NewSpeedSnapsTheAngleToItsGrid) {
  scene.angle4d = 37;
  scene.speed = 8;
  Tick(1);
  EXPECT_EQ(scene.angle4d, 48.0);

  // A further monitor's window only snaps.
  scene.angle4d = 37;
  TRecordingWindow other(1, {0, 0, 640, 480}, false);
  SetUpWindowCamera(other);
  Tick(1, other);
  EXPECT_EQ(scene.angle4d, 40.0);
}

TEST_F(FrameTickTest, CameraOrbitsAboutTheVerticalAxis) {
  scene.rotate3d = true;
  scene.speed = 0;
  scene.angle3d = 89;
  Tick(1);
  EXPECT_EQ(scene.angle3d, 90.0);
  EXPECT_NEAR(scene.cameraEye.x, 5.0, 1e-12);
  EXPECT_NEAR(scene.cameraEye.y, 3.0, 1e-12);
  EXPECT_NEAR(scene.cameraEye.z, -2.0, 1e-12);
  EXPECT_EQ(first.camera.eye.x, scene.cameraEye.x);
  EXPECT_EQ(first.camera.eye.z, scene.cameraEye.z);
  // The view was rebuilt from the new eye: its third row is the unit vector towards the eye.
  const double length = std::sqrt(38.0);
  EXPECT_NEAR(first.camera.view[2][0], 5.0 / length, 1e-12);
  EXPECT_NEAR(first.camera.view[2][2], -2.0 / length, 1e-12);
  EXPECT_EQ(scene.angle4d, 0.0);

  // Never wrapped.
  scene.angle3d = 359;
  Tick(2);
  EXPECT_EQ(scene.angle3d, 361.0);
}

TEST_F(FrameTickTest, SkippedTicksMoveTheAnimationAsFrameTicksDoAndDrawNothing) {
  scene.rotate3d = true;
  scene.speed3d = 1.0;
  first.draws = true;
  const int framesBefore = first.frames;
  for (int i = 0; i < 725; ++i) SkipFrameTick(first);  // past two turns: a new plane was chosen
  EXPECT_EQ(first.frames, framesBefore);
  EXPECT_EQ(scene.angle4d, 5.0);
  EXPECT_EQ(scene.angle3d, 725.0 * scene.speed3d);
  EXPECT_EQ(first.camera.eye.x, scene.cameraEye.x);
  Tick(1);
  EXPECT_EQ(first.frames, framesBefore + 1);
  EXPECT_EQ(scene.angle4d, 6.0);
}

TEST_F(FrameTickTest, StillSceneIsDrawnOnceButKeepsOrderingEdges) {
  Setup(0, false, false, 0.0);
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  std::vector<uint32_t> identity(32);
  for (uint32_t i = 0; i < 32; ++i) identity[i] = i;
  Tick(1, window);
  ASSERT_NE(scene.edgeOrder, identity);  // the start position has edges to exchange

  scene.edgeOrder = identity;
  Tick(2, window);
  EXPECT_EQ(window.frames, 1);
  EXPECT_EQ(window.invalidations, 1);
  EXPECT_FALSE(window.needsRedraw);
  EXPECT_EQ(scene.angle4d, 0.0);
  EXPECT_NE(scene.edgeOrder, identity);  // refined by the ticks that drew nothing
}

// Ticks until the window comes to rest (a tick leaves the projection untouched); false if it
// does not within the limit.
bool TickUntilAtRest(TSaverWindow& window, int limit) {
  FrameTick(window);
  for (int i = 0; i < limit; ++i) {
    scene.projected2d.V[0].At(0) = -12345.0;  // a tick that projects overwrites this
    FrameTick(window);
    if (scene.projected2d.V[0].At(0) == -12345.0) return true;
  }
  return false;
}

TEST_F(FrameTickTest, StillSceneComesToRestUntilSomethingChanges) {
  Setup(0, false, false, 0.0);
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ASSERT_TRUE(TickUntilAtRest(window, 50));
  EXPECT_TRUE(WindowAtRest(window));
  EXPECT_EQ(window.frames, 1);

  // Each change wakes the window: the tick projects again (and draws when asked to).
  const struct {
    const char* name;
    void (*change)(TSaverWindow&);
    int frames;
  } changes[] = {
      {"a frame asked for", [](TSaverWindow& w) { w.needsRedraw = true; }, 1},
      {"the camera set up again", [](TSaverWindow& w) { SetUpWindowCamera(w); }, 1},
      {"the edge order rewritten", [](TSaverWindow&) { std::reverse(scene.edgeOrder.begin(), scene.edgeOrder.end()); }, 0},
      {"a new 4D rotation", [](TSaverWindow&) { scene.rotation4d = PlaneRotation(scene.frame4d[1], scene.frame4d[0], 0.3); }, 0},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TickUntilAtRest(window, 50));
    const int frames = window.frames;
    c.change(window);
    EXPECT_FALSE(WindowAtRest(window));
    scene.projected2d.V[0].At(0) = -12345.0;
    FrameTick(window);
    EXPECT_NE(scene.projected2d.V[0].At(0), -12345.0);
    EXPECT_EQ(window.frames, frames + c.frames);
    EXPECT_TRUE(TickUntilAtRest(window, 50));
  }

  // Motion, a 4D turn or a camera orbit: every tick works and draws.
  for (double speed : {0.0, 1.0}) {
    scene.speed = 0.0;
    scene.rotate3d = false;
    ASSERT_TRUE(TickUntilAtRest(window, 50));
    scene.speed = speed;
    scene.rotate3d = speed == 0.0;
    const int frames = window.frames;
    for (int i = 0; i < 5; ++i) {
      scene.projected2d.V[0].At(0) = -12345.0;
      FrameTick(window);
      EXPECT_NE(scene.projected2d.V[0].At(0), -12345.0);
    }
    EXPECT_EQ(window.frames, frames + 5);
  }
}

// What a tick computes when it leaves nothing out.
void FullStillTick(TSaverWindow& window) {
  RotateVertices();
  ProjectTo3D(scene.projected3d, window.camera);
  ProjectToWindow(scene.projected2d, window.camera);
  ClassifyFaces();
  OrderEdges();
  window.needsRedraw = false;
}

TEST_F(FrameTickTest, RestingWindowsKeepTheEdgeOrderOfTicksThatLeaveNothingOut) {
  // Two windows with their own cameras refine the one shared order in turn, from several
  // positions of each shape; leaving ticks out must not change where the order goes.
  for (int shape = 0; shape < 3; ++shape) {
    for (double angle : {0.0, 17.0, 135.0, 250.0}) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << " at " << angle);
      Setup(shape, false, false, 0.0);
      scene.rotation4d = PlaneRotation(scene.frame4d[1], scene.frame4d[0], angle * 0.017453292519943295);
      TRecordingWindow a(0, {0, 0, 640, 480}, false), b(1, {0, 0, 300, 500}, false);
      SetUpWindowCamera(a);
      SetUpWindowCamera(b);
      b.camera.eye = {4, -1, 3};
      b.camera.UpdateView();
      const std::vector<uint32_t> start = scene.edgeOrder;
      std::vector<std::vector<uint32_t>> expected;
      for (int tick = 0; tick < 40; ++tick) {
        FullStillTick(tick % 3 == 2 ? b : a);
        expected.push_back(scene.edgeOrder);
      }
      scene.edgeOrder = start;
      for (int tick = 0; tick < 40; ++tick) {
        FrameTick(tick % 3 == 2 ? b : a);
        ASSERT_EQ(scene.edgeOrder, expected[tick]) << "tick " << tick;
      }
    }
  }
}

TEST_F(FrameTickTest, ChooseRotationPlaneGivesAnOrthonormalFrame) {
  for (int i = 0; i < 50; ++i) {
    const TFrameCopy before;
    ChooseRotationPlane();
    ExpectOrthonormal(scene.frame4d);
    EXPECT_FALSE(SameFrame(scene.frame4d, before.v));
  }
  EXPECT_TRUE(platform.beeps.empty());
}

// Scripted draws, two per element, that give the vector u (each element a multiple of 2^-29).
void Script(TRecordingPlatform& platform, std::initializer_list<double> u) {
  for (double x : u) {
    const auto value = static_cast<long long>(std::llround((x + 1.0) * std::ldexp(1.0, 29)));
    platform.script.push_back(static_cast<int>(value >> 15));
    platform.script.push_back(static_cast<int>(value & 0x7FFF));
  }
}

// Candidates are drawn, two draws an element, until one lies in the closed unit ball.
TEST(RandomUnitVector4, TwoDrawsPerElementAndOnlyPointsInTheClosedBall) {
  const double tiny = std::ldexp(1.0, -29);
  const double nearOne = 1.0 - tiny;  // the largest element a draw gives
  const double length = std::sqrt(0.5 + tiny * tiny);
  const struct {
    const char* name;
    std::vector<std::vector<double>> candidates;
    int draws;
    double expected[4];
  } cases[] = {
      {"outside, then inside",
       {{nearOne, nearOne, nearOne, nearOne}, {0.5, -0.5, tiny, 0}},
       16,
       {0.5 / length, -0.5 / length, tiny / length, 0}},
      {"on the sphere", {{0.5, 0.5, -0.5, 0.5}, {0.5, 0, 0, 0}}, 8, {0.5, 0.5, -0.5, 0.5}},
  };
  for (const auto& c : cases) {
    TRecordingPlatform platform;
    for (const auto& u : c.candidates) Script(platform, {u[0], u[1], u[2], u[3]});
    SetPlatform(&platform);
    TMatrix v;
    RandomUnitVector4(v);
    SetPlatform(nullptr);
    EXPECT_EQ(platform.draws, c.draws) << c.name;
    ASSERT_EQ(v.Rows(), 4u);
    ASSERT_EQ(v.Cols(), 1u);
    for (uint32_t k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(v.At(k), c.expected[k]) << c.name << " " << k;
  }
}

TEST_F(FrameTickTest, ChooseRotationPlaneRedrawsAVectorThatVanishes) {
  Script(platform, {0.5, 0, 0, 0});     // frame4d[0] = x
  Script(platform, {-0.25, 0, 0, 0});   // along x: nothing is left, drawn again
  Script(platform, {0, 0.5, 0, 0});     // frame4d[1] = y
  Script(platform, {0.5, 0.5, 0, 0});   // in the plane: drawn again
  Script(platform, {0, 0, 0, -0.5});    // frame4d[2] = -w
  Script(platform, {0.25, 0, 0, 0.5});  // along x and w: drawn again
  Script(platform, {0, 0.1, 0.5, 0});   // frame4d[3] = z
  ChooseRotationPlane();
  EXPECT_TRUE(platform.script.empty());
  const double expected[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, -1}, {0, 0, 1, 0}};
  for (int i = 0; i < 4; ++i) {
    for (uint32_t k = 0; k < 4; ++k) EXPECT_NEAR(scene.frame4d[i].At(k), expected[i][k], 1e-15);
  }
  EXPECT_TRUE(platform.beeps.empty());
}

TEST_F(FrameTickTest, ChooseRotationPlaneOnlyWarnsWhenItsFrameFailsTheCheck) {
  // The third draw repeats the first, which lies in the plane: what the projection leaves is
  // rounding noise, long enough to be kept, and no longer orthogonal once scaled up.
  Script(platform, {0.5, 0.25, 0.125, 0.0625});
  Script(platform, {0.3, 0.2, 0.7, 0.1});
  Script(platform, {0.5, 0.25, 0.125, 0.0625});
  for (int i = 0; i < 20; ++i) Script(platform, {0.01 * i, 0.3, -0.2, 0.5});
  ChooseRotationPlane();
  EXPECT_EQ(platform.beeps, std::vector<TBeep>{TBeep::Warning});
  // The plane itself is sound, and the animation goes on with it.
  EXPECT_NEAR(Dot(scene.frame4d[0], scene.frame4d[1]), 0.0, 1e-12);
  EXPECT_NEAR(SquaredNorm(scene.frame4d[1]), 1.0, 1e-12);
  Tick(1);
  EXPECT_EQ(scene.angle4d, 1.0);
}

}  // namespace
