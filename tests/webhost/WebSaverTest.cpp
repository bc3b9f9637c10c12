// The saver as the page runs it: the canvas picture is the back buffer's, every change inside the
// box the page copies, and ticks that fall due together or a new canvas size show the frame a
// window ticked and drawn every 20 ms would show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "webhost/WebSaver.h"

namespace {

// The scene is shared by all the savers and outlives each test, so every setting these tests rely
// on is set here, before Start. The speed is set along with its index, because nothing here
// derives one from the other.
void Choose(int32_t shape, bool opaque) {
  scene.shape = shape;
  scene.opaque = opaque;
  scene.rotate3d = true;
  scene.direction = 1.0;
  scene.speedIndex = 6;
  scene.speed = SpeedTable[6];
}

// Copies the pixels, row after row with no gap between rows, so that a picture can still be
// compared once later ticks have drawn over the window's own.
std::vector<uint32_t> Picture(TCanvasWindow& window) {
  const uint32_t* p = window.Picture();
  return std::vector<uint32_t>(p, p + static_cast<size_t>(window.width) * window.height);
}

struct TLook {
  int32_t shape;
  bool opaque;
};
const TLook looks[] = {{0, true}, {4, false}, {2, true}};

}  // namespace

TEST(WebSaver, ThePictureIsTheBackBufferAndItsChangesLieInTheChangedBands) {
  for (const TLook& look : looks) {
    SCOPED_TRACE(testing::Message() << "shape " << look.shape << (look.opaque ? " opaque" : " wireframe"));
    Choose(look.shape, look.opaque);
    TWebSaver saver;
    saver.Start(120, 90);
    TCanvasWindow& window = saver.Window();
    std::vector<uint32_t> before = Picture(window);
    // Taking the bands also clears them. What Start drew is dropped here, so the first tick's
    // bands have to account for that tick's changes alone.
    window.TakeChangedBands();
    for (int tick = 1; tick <= 40; ++tick) {
      saver.Advance(1);
      const std::vector<TIntRect> bands = window.TakeChangedBands();
      // Bands run from top to bottom and their bottom row is exclusive: one ending at 20 and the
      // next starting at 20 touch without overlapping.
      for (size_t k = 1; k < bands.size(); ++k) ASSERT_LE(bands[k - 1].bottom, bands[k].top) << "bands overlap";
      const std::vector<uint32_t> after = Picture(window);
      for (int32_t y = 0; y < window.height; ++y) {
        for (int32_t x = 0; x < window.width; ++x) {
          const size_t i = static_cast<size_t>(y) * window.width + x;
          ASSERT_EQ(after[i], CanvasPixel(window.BackBuffer().Row(y)[x])) << "tick " << tick << " at " << x << "," << y;
          // The check goes one way: a changed pixel must lie in some band, but a band may also
          // cover pixels that stayed the same.
          if (after[i] != before[i]) {
            bool inside = false;
            for (const TIntRect& r : bands) inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            ASSERT_TRUE(inside) << "tick " << tick << ": " << x << "," << y << " changed outside the bands";
          }
        }
      }
      before = after;
    }
  }
}

TEST(WebSaver, TicksDueTogetherShowTheFrameOfEveryTickDrawn) {
  for (const TLook& look : looks) {
    SCOPED_TRACE(testing::Message() << "shape " << look.shape << (look.opaque ? " opaque" : " wireframe"));
    Choose(look.shape, look.opaque);
    TWebSaver drawn;
    drawn.Start(160, 120);
    drawn.RunDrawn(37);
    const std::vector<uint32_t> expected = Picture(drawn.Window());

    TWebSaver paced;
    paced.Start(160, 120);
    // The counts add up to 37, the ticks drawn one by one above. They include a call with nothing
    // due and a burst of 25, and neither may alter the final picture.
    for (int64_t due : {1, 3, 0, 2, 1, 5, 25}) paced.Advance(due);
    EXPECT_EQ(paced.Ticks(), 37);
    EXPECT_EQ(Picture(paced.Window()), expected);
  }
}

TEST(WebSaver, ANewSizeShowsWhereTheAnimationHasGot) {
  Choose(0, true);
  TWebSaver fresh;
  fresh.Start(200, 150);
  fresh.RunDrawn(21);
  const std::vector<uint32_t> expected = Picture(fresh.Window());

  TWebSaver resized;
  resized.Start(100, 80);
  // 20 ticks at the old size and one at the new make the 21 of the fresh window. Both savers use
  // the one scene, so the pictures agree only if Start sets out from the same position each time.
  resized.RunDrawn(20);
  resized.Resize(200, 150);
  EXPECT_EQ(resized.Window().width, 200);
  EXPECT_EQ(resized.Window().height, 150);
  resized.Advance(1);
  EXPECT_EQ(resized.Ticks(), 21);
  EXPECT_EQ(Picture(resized.Window()), expected);
}

TEST(WebSaver, AStoppedSceneMovesNoMoreUntilAnotherShapeIsChosen) {
  Choose(0, true);
  TWebSaver saver;
  saver.Start(50, 40);
  // Set after Start, so that the halt meets a saver already under way.
  haltAnimation = true;  // as a lattice check that failed leaves it
  saver.Advance(3);
  EXPECT_TRUE(saver.Stopped());
  EXPECT_EQ(saver.Ticks(), 0);
  // The new shape goes into the scene first; ShapeChanged then takes it up and ends the halt.
  scene.shape = 2;
  saver.ShapeChanged();
  EXPECT_FALSE(saver.Stopped());
  saver.Advance(2);
  // Counts from 0: the three ticks that fell due during the halt are not made up later.
  EXPECT_EQ(saver.Ticks(), 2);
}

TEST(WebSaver, ThePixelRatioRoundedIsTheWindowsDpiScaleAndOutlivesANewSize) {
  Choose(0, true);
  const struct {
    double ratio;
    int32_t dpiScale;
  } cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {2.625, 3}, {0.5, 1}, {0.0, 1}, {-3.0, 1},
               {8.4, 8}, {1e300, 8}, {std::nan(""), 1}, {HUGE_VAL, 8}};
  for (const auto& c : cases) {
    TWebSaver saver;
    saver.Start(40, 30);
    saver.SetPixelRatio(c.ratio);
    EXPECT_EQ(saver.Window().dpiScale, c.dpiScale) << c.ratio;
    // A new size must not put the scale back to its default, as the page does not have to send the
    // ratio again.
    saver.Resize(60, 40);
    EXPECT_EQ(saver.Window().dpiScale, c.dpiScale) << c.ratio;
  }
}
