// The screen that only receives what each frame changed shows, after every frame, exactly the
// back buffer that a copy of the whole window would show.
#include <gtest/gtest.h>

#include <string>

#include <boost/shared_ptr.hpp>

#include "SceneFixture.h"
#include "scene/FrameTick.h"
#include "raster/RasterWindow.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"

namespace {

using ChangedArea = SceneTest;

// A raster window in windowList whose screen starts with noise, so that a part never copied
// would show.
struct TScreenWindow {
  TScreenWindow(int32_t monitorIndex, int32_t width, int32_t height)
      : owner(new TRasterWindow(monitorIndex, width, height)), window(*owner), screen(width, height) {
    for (int32_t y = 0; y < height; ++y) screen.FillSpan(y, 0, width, MakeColour(y & 0xFF, 7, 99));
    window.screen = &screen;
    windowList.push_back(owner);
    SetUpWindowCamera(window);
  }
  boost::shared_ptr<TRasterWindow> owner;
  TRasterWindow& window;
  TRasterImage screen;
};

TEST_F(ChangedArea, EveryFrameLeavesTheScreenEqualToTheWholeBackBuffer) {
  const struct {
    const char* name;
    int shape;
    bool opaque;
    double speed;
  } cases[] = {
      {"Hypercube wireframe", 0, false, 1.0}, {"Hypercube opaque", 0, true, 1.0},
      {"Brick wireframe", 1, false, 3.0},     {"Brick opaque", 1, true, 3.0},
      {"Simplex wireframe", 2, false, 30.0},  {"Simplex opaque", 2, true, 30.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Setup(c.shape, c.opaque, true, c.speed);
    TScreenWindow w(0, 320, 200);
    double share = 0.0, copied = 0.0;
    for (int tick = 0; tick < 300; ++tick) {
      FrameTick(w.window);
      ASSERT_TRUE(w.screen == w.window.image) << "after tick " << tick;
      if (tick > 0) share += w.window.changedShare;
      if (tick > 0) copied += w.window.copiedShare;
    }
    EXPECT_EQ(w.window.invalidations, 300);
    // The first frame changes the whole window; the others only part of it.
    EXPECT_LT(share / 299, c.opaque ? 0.8 : 0.6);
    // Of that, the insides of faces that kept their shade need not be copied again: at a slow
    // speed, faces keep it for several frames.
    if (c.opaque && c.speed == 1.0) {
      EXPECT_LT(copied, 0.97 * share);
    }
  }
}

// Windows of a single pixel, a single row or column, and one tile and a pixel more each way.
TEST_F(ChangedArea, HoldsForWindowsOfAPixelARowAColumnAndATileAndABit) {
  const struct {
    int32_t width, height;
  } sizes[] = {{1, 1}, {1, 97}, {97, 1}, {33, 33}};
  for (const auto& size : sizes) {
    for (int shape = 0; shape < 3; ++shape) {
      for (bool opaque : {false, true}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", shape " +
                     std::to_string(shape) + (opaque ? " opaque" : " wireframe"));
        Setup(shape, opaque, true, 3.0);
        TScreenWindow w(0, size.width, size.height);
        for (int tick = 0; tick < 60; ++tick) {
          FrameTick(w.window);
          ASSERT_TRUE(w.screen == w.window.image) << "after tick " << tick;
        }
        EXPECT_EQ(w.window.invalidations, 60);
      }
    }
  }
}

// Lines by the hundred, ordered by depth, and erased by filling their tiles.
TEST_F(ChangedArea, HoldsForTheLargeShapes) {
  for (int shape : {5, 6}) {
    for (bool opaque : {false, true}) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << (opaque ? " opaque" : " wireframe"));
      Setup(shape, opaque, true, 3.0);
      TScreenWindow w(0, 320, 200);
      for (int tick = 0; tick < 40; ++tick) {
        FrameTick(w.window);
        ASSERT_TRUE(w.screen == w.window.image) << "after tick " << tick;
      }
    }
  }
}

TEST_F(ChangedArea, HoldsForSeveralWindowsAndAcrossANewShapeAndModeChanges) {
  Setup(0, false, true, 2.0);
  TScreenWindow first(0, 300, 220);
  TScreenWindow second(1, 180, 240);
  for (int tick = 0; tick < 240; ++tick) {
    if (tick == 60) scene.opaque = true;  // the O key
    if (tick == 120) {
      scene.shape = 2;  // a new shape from the Visual page sets every window up again
      SetupScene();
    }
    if (tick == 180) scene.opaque = false;
    FrameTick(first.window);
    FrameTick(second.window);
    ASSERT_TRUE(first.screen == first.window.image) << "first window, tick " << tick;
    ASSERT_TRUE(second.screen == second.window.image) << "second window, tick " << tick;
  }
}

}  // namespace
