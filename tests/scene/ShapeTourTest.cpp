// The tour through every shape: its period on the host's clock, its rounds, and the settings it
// leaves as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "scene/FileShape.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTable.h"
#include "scene/ShapeTour.h"

namespace {

constexpr int64_t minute = 60000;

// The shapes the tour built, by the entry on show when it built them: building every shape
// of the table round after round would take minutes.
std::vector<int32_t> built;
void RecordBuild() { built.push_back(ShownShape()); }

class ShapeTour : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EndShapeTour();
    built.clear();
    SetTourRebuild(RecordBuild);
  }
  void TearDown() override {
    SetTourRebuild(nullptr);
    scene.tourMinutes = 0;
    EndShapeTour();
    SetFileShape({}, "");
    SceneTest::TearDown();
  }

  // The entries shown by the next count changes, one period apart from now on.
  std::vector<int32_t> Changes(int count) {
    std::vector<int32_t> shown;
    for (int i = 0; i < count; ++i) {
      now += scene.tourMinutes * minute - 1;
      EXPECT_FALSE(StepShapeTour(now)) << "a change before its time";
      ++now;
      EXPECT_TRUE(StepShapeTour(now)) << "no change when due";
      shown.push_back(ShownShape());
      EXPECT_EQ(built.back(), shown.back()) << "not the shape built";
    }
    EXPECT_EQ(built.size(), shown.size()) << "one build a change";
    built.clear();
    return shown;
  }

  int64_t now = 123456;
};

TEST_F(ShapeTour, ShowsEveryShapeOnceARoundAndLeavesTheSettingAlone) {
  scene.tourMinutes = 1;
  Setup(2);
  EXPECT_FALSE(StepShapeTour(now));  // the period starts
  // The first round: every shape but the one on show at the start.
  std::vector<int32_t> first = Changes(shapeCount - 1);
  first.push_back(2);
  std::sort(first.begin(), first.end());
  for (int32_t shape = 0; shape < shapeCount; ++shape) EXPECT_EQ(first[shape], shape);
  // Then every shape in each round, never the same twice running.
  int32_t last = ShownShape();
  for (int round = 0; round < 3; ++round) {
    std::vector<int32_t> shown = Changes(shapeCount);
    EXPECT_NE(shown.front(), last) << "round " << round;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
    last = shown.back();
    std::sort(shown.begin(), shown.end());
    for (int32_t shape = 0; shape < shapeCount; ++shape) EXPECT_EQ(shown[shape], shape) << "round " << round;
  }
  EXPECT_EQ(scene.shape, 2);
  EXPECT_EQ(scene.tourMinutes, 1);
}

TEST_F(ShapeTour, WaitsItsMinutesDoesNothingWhenOffAndEndsOnTheSettingsShape) {
  Setup(4);
  scene.tourMinutes = 0;
  for (int64_t t = 0; t < 600 * minute; t += 7 * minute) EXPECT_FALSE(StepShapeTour(t));
  scene.tourMinutes = 60;
  EXPECT_FALSE(StepShapeTour(now));
  EXPECT_FALSE(StepShapeTour(now + 60 * minute - 1));
  EXPECT_TRUE(StepShapeTour(now + 60 * minute));
  EXPECT_NE(ShownShape(), 4);

  EndShapeTour();
  SetupScene();
  EXPECT_EQ(ShownShape(), 4);
  EXPECT_EQ(NumFaces(model, 3), 24u);
  // The period starts again at the next step.
  EXPECT_FALSE(StepShapeTour(now + 200 * minute));
  EXPECT_FALSE(StepShapeTour(now + 260 * minute - 1));
  EXPECT_TRUE(StepShapeTour(now + 260 * minute));
}

TEST_F(ShapeTour, TakesTheFileShapeAlong) {
  std::vector<TMatrix> simplex = {Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1),
                                  Vector4(-0.5, -0.5, -0.5, -0.5)};
  SetFileShape(simplex, "simplex.txt");
  scene.tourMinutes = 2;
  Setup(0);
  EXPECT_EQ(ShownShape(), fileShapeEntry);
  EXPECT_FALSE(StepShapeTour(now));
  std::vector<int32_t> shown = Changes(shapeCount);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), fileShapeEntry), 0);
  shown = Changes(shapeCount + 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), fileShapeEntry), 1);
  for (int32_t shape = 0; shape < shapeCount; ++shape) EXPECT_EQ(std::count(shown.begin(), shown.end(), shape), 1);
}

}  // namespace
