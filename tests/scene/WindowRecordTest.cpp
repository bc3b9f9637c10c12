/*
 * Checks how a window's client size, its DPI scale and the scene's options become a camera and a
 * pen scale, and how waking reaches the windows in the list. The scene and window fields are set
 * before SetUpWindowCamera, which reads them when called and writes the camera, the rectangles and
 * the redraw flag into the window. The recording window counts its wakes, so a frame request can
 * be checked without drawing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "scene/WindowRecord.h"
#include "scene/Scene.h"

namespace {

using SaverWindowCamera = SceneTest;

TEST_F(SaverWindowCamera, FitsTheUnitSquareToTheClientAreaAndAsksForAFrame) {
  const struct {
    TIntRect client;
    double sx, sy;
  } cases[] = {{{0, 0, 800, 600}, 400, 300}, {{0, 0, 152, 112}, 76, 56}};
  for (const auto& c : cases) {
    TRecordingWindow window(-1, c.client);
    scene.cameraEye = {1, 7, 2};
    // A stale rectangle shows that the set-up replaces it with the whole client area.
    window.dirtyRect = {1, 2, 3, 4};
    SetUpWindowCamera(window);
    EXPECT_EQ(window.camera.eye.x, 1.0);
    EXPECT_EQ(window.camera.eye.y, 7.0);
    EXPECT_EQ(window.camera.eye.z, 2.0);
    EXPECT_EQ(window.camera.focal, 5.0);
    EXPECT_EQ(window.camera.window.min.x, -1.0);
    EXPECT_EQ(window.camera.window.max.y, 1.0);
    EXPECT_EQ(window.camera.viewport.min.x, 0.0);
    EXPECT_EQ(window.camera.viewport.max.x, c.client.right);
    EXPECT_EQ(window.camera.viewport.max.y, c.client.bottom);
    // The square from -1 to 1 is 2 units wide, so 800 pixels give 400 per unit, and an offset of
    // 400 puts 0 in the middle.
    EXPECT_EQ(window.camera.scale.x, c.sx);
    EXPECT_EQ(window.camera.scale.y, c.sy);
    EXPECT_EQ(window.camera.offset.x, c.sx);
    EXPECT_EQ(window.camera.offset.y, c.sy);
    for (const TIntRect* r : {&window.clientRect, &window.dirtyRect}) {
      EXPECT_EQ(r->left, 0);
      EXPECT_EQ(r->top, 0);
      EXPECT_EQ(r->right, c.client.right);
      EXPECT_EQ(r->bottom, c.client.bottom);
    }
    EXPECT_TRUE(window.needsRedraw);
    EXPECT_EQ(window.wakes, 1);
    // The view looks from the new eye.
    const TPoint3 origin = TransformPoint(window.camera.view, {0, 0, 0});
    // The eye (1, 7, 2) is sqrt(1 + 49 + 4) from the origin, which lies ahead of it on the
    // negative z axis.
    EXPECT_NEAR(origin.z, -std::sqrt(54.0), 1e-12);
  }
}

// Each live window is woken once; an emptied entry is passed over.
TEST_F(SaverWindowCamera, WakingTheWindowsWakesEachLiveOne) {
  auto first = boost::shared_ptr<TRecordingWindow>(new TRecordingWindow(0));
  auto second = boost::shared_ptr<TRecordingWindow>(new TRecordingWindow(1));
  // The empty entry stands in the middle, so a loop that ended there would leave the second window
  // asleep.
  windowList = {first, nullptr, second};
  WakeWindows();
  EXPECT_EQ(first->wakes, 1);
  EXPECT_EQ(second->wakes, 1);
}

// The expected scales follow rows / 1080 rounded to the nearest whole number: 1619 rows give 1 and
// 1620 give 2. The DPI scale wins where it is larger, and the result stays between 1 and
// largestPenScale. With scaled lines off it is 1, whatever the rows and DPI.
TEST_F(SaverWindowCamera, ScaledPensFollowTheRowsOrTheDpiWhereLarger) {
  const struct {
    bool scaled;
    int32_t rows, dpiScale, scale;
  } cases[] = {
      {false, 2160, 2, 1}, {true, 600, 1, 1},  {true, 1080, 1, 1}, {true, 1619, 1, 1},
      {true, 1620, 1, 2},  {true, 2160, 1, 2}, {true, 4320, 1, 4}, {true, 1080, 3, 3},
      {true, 0, 1, 1},     {true, 100000, 1, largestPenScale},
  };
  for (const auto& c : cases) {
    scene.scaledLines = c.scaled;
    TRecordingWindow window(0, {0, 0, 640, c.rows});
    window.dpiScale = c.dpiScale;
    SetUpWindowCamera(window);
    EXPECT_EQ(PenScaleFor(window), c.scale) << c.rows << " rows, DPI scale " << c.dpiScale;
  }
}

// The shorter side keeps -1 to 1 and the longer one grows by the ratio of the sides. For 800 by
// 400 that is -2 to 2 across, so both axes get 200 pixels per unit.
TEST_F(SaverWindowCamera, KeptProportionsWidenTheSquareAlongTheLongerSide) {
  scene.keepProportions = true;
  const struct {
    TIntRect client;
    double x, y;
  } cases[] = {{{0, 0, 800, 400}, 2, 1}, {{0, 0, 300, 600}, 1, 2}, {{0, 0, 500, 500}, 1, 1}};
  for (const auto& c : cases) {
    TRecordingWindow window(0, c.client);
    SetUpWindowCamera(window);
    EXPECT_EQ(window.camera.window.max.x, c.x);
    EXPECT_EQ(window.camera.window.min.y, -c.y);
    EXPECT_EQ(window.camera.scale.x, window.camera.scale.y);
  }
}

}  // namespace
