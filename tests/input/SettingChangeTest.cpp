// The one change path: each row's effects on the windows, the speed it derives, the scene built
// again for a shape, and the windows woken every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SceneFixture.h"
#include "input/SettingChange.h"
#include "input/SteeringKeys.h"
#include "linalg/Matrix.h"
#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "scene/HandTurn.h"
#include "scene/Motion.h"
#include "scene/Scene.h"
#include "scene/ShapeTour.h"
#include "scene/SpeedTable.h"

namespace {

int rebuilds = 0;
void CountRebuild() { ++rebuilds; }

class SettingChange : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    window = boost::shared_ptr<TRecordingWindow>(new TRecordingWindow(0));
    windowList = {window};
    rebuilds = 0;
    SetSceneRebuild(CountRebuild);
  }
  void TearDown() override {
    SetSceneRebuild(nullptr);
    scene.direction = 1.0;
    scene.tourMinutes = 0;
    EndShapeTour();
    SceneTest::TearDown();
  }
  boost::shared_ptr<TRecordingWindow> window;
};

TEST_F(SettingChange, EachRowDoesWhatItDeclaresAndWakesTheWindows) {
  const struct {
    const char* name;
    int32_t value;
    bool redraw, camera, rebuild;
  } cases[] = {
      {"opaque", 0, true, false, false},      {"3d", 1, false, false, false},
      {"speed", 3, false, false, false},      {"transparent", 1, true, true, false},
      {"colours", 1, true, true, false},      {"proportions", 1, true, true, false},
      {"parallel4d", 1, true, true, false},   {"parallel3d", 1, true, true, false},
      {"lineweight", 1, true, true, false},   {"shape", 4, false, false, true},
      {"shape", 4, false, false, true},  // the shape already chosen is built again
      {"tour", 5, false, false, false},   // no tour's pick on show: nothing to build
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TSettingRow& row = *FindSettingRow(c.name);
    window->needsRedraw = false;
    const int cameras = window->cameraSetUps, wakes = window->wakes, built = rebuilds;
    ChangeSetting(row, c.value);
    EXPECT_EQ(SettingValue(row, scene), c.value);
    EXPECT_EQ(window->needsRedraw, c.redraw);
    EXPECT_EQ(window->cameraSetUps - cameras, c.camera ? 1 : 0);
    EXPECT_EQ(rebuilds - built, c.rebuild ? 1 : 0);
    EXPECT_GE(window->wakes - wakes, 1);
  }
}

// A change of the tour or the shape while the tour shows a pick of its own brings the chosen
// shape back, and the tour's period starts again.
TEST_F(SettingChange, TheTourOrTheShapeChangedEndTheToursPick) {
  SetSceneRebuild(nullptr);
  SetTourRebuild([] {});  // the pick need not be built: any of the table's shapes may be large
  for (const char* name : {"tour", "shape"}) {
    SCOPED_TRACE(name);
    Setup(4);
    scene.tourMinutes = 1;
    EndShapeTour();
    StepShapeTour(0);
    ASSERT_TRUE(StepShapeTour(60000));
    ASSERT_NE(ShownShape(), 4);
    ChangeSetting(*FindSettingRow(name), std::string(name) == "tour" ? 2 : 4);
    EXPECT_EQ(ShownShape(), 4);
    EXPECT_EQ(NumFaces(model, 3), 24u);
  }
  SetTourRebuild(nullptr);
}

// The speed follows the index and the direction the B key chose; the slider's is forward.
TEST_F(SettingChange, TheSpeedIsTheIndexsInTheDirectionUnlessForward) {
  const TSettingRow& speed = SettingRow("speed");
  ChangeSetting(speed, 11);
  EXPECT_DOUBLE_EQ(scene.speed, SpeedTable[11]);
  ReverseDirection();
  EXPECT_DOUBLE_EQ(scene.direction, -1.0);
  EXPECT_DOUBLE_EQ(scene.speed, -SpeedTable[11]);
  ChangeSetting(speed, 9);
  EXPECT_DOUBLE_EQ(scene.speed, -SpeedTable[9]);
  ChangeSetting(speed, 9, TSpeedDirection::Forward);
  EXPECT_DOUBLE_EQ(scene.speed, SpeedTable[9]);
  EXPECT_DOUBLE_EQ(scene.direction, -1.0);
}

// The largest distance a vertex of the model moves from one rotation to the other.
double LargestMove(const TMatrix& from, const TMatrix& to) {
  double largest = 0.0;
  for (const TMatrix& v : model.V) largest = std::max(largest, std::sqrt(SquaredNorm(to * v - from * v)));
  return largest;
}

// A change of motion, from any to any, carries on from the orientation shown, turned by hand or
// not: across the change the shape moves no more than a tick of the new motion moves it.
TEST_F(SettingChange, AChangeOfMotionGoesOnFromTheOrientationShown) {
  const TSettingRow& motion = SettingRow("motion");
  for (const int32_t from : {motionPlane, motionDouble, motionTumble}) {
    for (const int32_t to : {motionPlane, motionDouble, motionTumble}) {
      for (const bool handTurned : {false, true}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << (handTurned ? ", turned by hand" : ""));
        Setup(4, true, false, 2.0);
        SetUpWindowCamera(*window);
        ChangeSetting(motion, from);
        if (handTurned) AddHandTurn(0, 3, 40.0);
        for (int tick = 0; tick < 60; ++tick) FrameTick(*window);
        const TMatrix before = scene.rotation4d;
        ChangeSetting(motion, to);
        FrameTick(*window);
        const TMatrix across = scene.rotation4d;
        FrameTick(*window);
        EXPECT_LE(LargestMove(before, across), 1.05 * LargestMove(across, scene.rotation4d));
      }
    }
  }
  // Before the first setup (as the web page sets its settings) there is nothing to go on from.
  Setup(4);
  scene.rotation4d = TMatrix(4, 4);
  ChangeSetting(motion, motionTumble);
  EXPECT_FALSE(scene.motionCarried);
}

// A key that turns a setting over takes the same path, effects and all.
TEST_F(SettingChange, AKeysSettingTakesThePathToo) {
  scene.opaque = true;
  window->needsRedraw = false;
  EXPECT_EQ(SteeringKeyRow('O'), &SettingRow("opaque"));
  EXPECT_TRUE(ApplySteeringKey('O'));
  EXPECT_FALSE(scene.opaque);
  EXPECT_TRUE(window->needsRedraw);
  const int cameras = window->cameraSetUps;
  EXPECT_TRUE(ApplySteeringKey('G'));
  EXPECT_EQ(window->cameraSetUps, cameras + 1);
  EXPECT_EQ(SteeringKeyRow('H'), nullptr);  // the hold is motion, not a setting
}

// See-through does nothing in wireframe: T there turns the faces on with it, whatever it held.
TEST_F(SettingChange, AKeyWhoseSettingHasNoEffectTurnsOnWhatItNeeds) {
  for (bool held : {false, true}) {
    scene.opaque = false;
    scene.seeThrough = held;
    EXPECT_FALSE(SettingHasEffect(SettingRow("transparent"), scene));
    EXPECT_TRUE(ApplySteeringKey('T'));
    EXPECT_TRUE(scene.opaque);
    EXPECT_TRUE(scene.seeThrough);
    EXPECT_TRUE(ApplySteeringKey('T'));
    EXPECT_TRUE(scene.opaque);
    EXPECT_FALSE(scene.seeThrough);
  }
}

}  // namespace
