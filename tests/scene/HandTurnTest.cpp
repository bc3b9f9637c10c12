// Turning by hand: what a drag turns, that it waits for the button, and that the automatic
// rotation goes on from the turn given.
#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "scene/FrameTick.h"
#include "scene/HandTurn.h"
#include "scene/Scene.h"

namespace {

using HandTurn = SceneTest;

constexpr double radiansPerDegree = 0.017453292519943295;

TMatrix Axis(uint32_t i) {
  TMatrix v(4, 1);
  v.At(i) = 1.0;
  return v;
}

// Compares the element count, not the shape. The size check comes first because a fatal failure
// returns from this helper, so the loop does not index past the shorter matrix.
void ExpectNear(const TMatrix& a, const TMatrix& b) {
  ASSERT_EQ(a.Size(), b.Size());
  for (uint32_t i = 0; i < a.Size(); ++i) EXPECT_NEAR(a.At(i), b.At(i), 1e-12) << i;
}

TEST_F(HandTurn, EachDragTurnsInItsPlane) {
  const struct {
    const char* name;
    bool turn3d;
    int32_t dx, dy;
    uint32_t i, j;
    double degrees;
  } cases[] = {
      {"4D right", false, 10, 0, 0, 3, 10 * handTurnPerPixel},
      {"4D up", false, 0, -6, 1, 3, 6 * handTurnPerPixel},
      {"3D left", true, -4, 0, 0, 2, -4 * handTurnPerPixel},
      {"3D down", true, 0, 8, 1, 2, -8 * handTurnPerPixel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting up again for each case keeps one drag's turn from adding to the next. At speed 0 the
    // expected matrix is the hand turn alone, and it must be there right after Move, with no tick.
    Setup(0, true, false, 0.0);
    THandDrag drag;
    drag.Press(100, 100, c.turn3d);
    drag.Move(100 + c.dx, 100 + c.dy);
    ExpectNear(scene.rotation4d, PlaneRotation(Axis(c.i), Axis(c.j), c.degrees * radiansPerDegree));
  }
}

TEST_F(HandTurn, OnlyAPressedButtonTurnsAndASecondPressIsLeftOut) {
  Setup(0, true, false, 0.0);
  THandDrag drag;
  drag.Move(50, 50);
  drag.Move(80, 50);
  EXPECT_FALSE(scene.handTurned);
  drag.Press(80, 50, false);
  // Were this press taken, the next move would count 90 pixels from x = 0 and turn in 3D. The
  // expected 10 pixels, 80 to 90, in the 4D plane show that the start point and the mode both
  // survive.
  drag.Press(0, 0, true);  // the other button while the first is down
  drag.Move(90, 50);
  ExpectNear(scene.rotation4d, PlaneRotation(Axis(0), Axis(3), 10 * handTurnPerPixel * radiansPerDegree));
  drag.Release();
  EXPECT_FALSE(drag.Active());
  const TMatrix after = scene.rotation4d;
  drag.Move(200, 200);
  ExpectNear(scene.rotation4d, after);
}

TEST_F(HandTurn, TheRotationWaitsDuringADragAndGoesOnFromTheTurnGiven) {
  Setup(0, true, false, 2.0);
  const auto window = boost::shared_ptr<TRecordingWindow>(new TRecordingWindow(0));
  // The drag is given no window, so the redraw request expected after Move has to reach this one
  // through the shared list.
  windowList.push_back(window);
  SetUpWindowCamera(*window);
  FrameTick(*window);
  ASSERT_EQ(scene.angle4d, 2.0);
  THandDrag drag;
  drag.Press(10, 10, false);
  drag.Move(10, 30);
  EXPECT_TRUE(window->needsRedraw);
  FrameTick(*window);
  FrameTick(*window);
  EXPECT_EQ(scene.angle4d, 2.0);
  const TMatrix hand = PlaneRotation(Axis(1), Axis(3), -20 * handTurnPerPixel * radiansPerDegree);
  const TMatrix automatic = PlaneRotation(scene.frame4d[1], scene.frame4d[0], 2.0 * radiansPerDegree);
  // The hand turn stands on the left, so it acts after the automatic one, along the fixed axes.
  // Swapping the factors would generally give another matrix.
  ExpectNear(scene.rotation4d, hand * automatic);
  drag.Release();
  FrameTick(*window);
  // The two ticks during the drag are not made up for: the angle goes from 2 to 4, not to 8.
  EXPECT_EQ(scene.angle4d, 4.0);
  ExpectNear(scene.rotation4d, hand * PlaneRotation(scene.frame4d[1], scene.frame4d[0], 4.0 * radiansPerDegree));
}

TEST_F(HandTurn, AStillShapeTurnedByHandIsDrawnAgain) {
  Setup(0, true, false, 0.0);
  const auto window = boost::shared_ptr<TRecordingWindow>(new TRecordingWindow(0));
  windowList.push_back(window);
  SetUpWindowCamera(*window);
  FrameTick(*window);
  FrameTick(*window);
  // Only from rest does the extra frame below prove that the drag woke the window.
  ASSERT_TRUE(WindowAtRest(*window));
  const int frames = window->frames;
  THandDrag drag;
  drag.Press(0, 0, true);
  drag.Move(3, 0);
  FrameTick(*window);
  EXPECT_EQ(window->frames, frames + 1);
}

}  // namespace
