/*
 * Draws whole frames of the scene into raster windows and judges them by their pixels. Setup fills
 * the shared model and scene, SetUpWindowCamera readies a window for its first frame, and
 * FrameTick draws into window.image, which the tests read back. Single frames are checked for
 * their exact set of colours and for the pixels at face centres and edge middles. Runs of frames
 * are compared tick by tick with a second window that has no last frame to erase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "SceneFixture.h"
#include "polytope/Polytope.h"
#include "scene/Drawing.h"
#include "scene/FrameTick.h"
#include "scene/Pens.h"
#include "raster/RasterWindow.h"
#include "scene/Scene.h"

namespace {

using RenderedFrame = SceneTest;

// The tests use only the keys, so a single stray pixel of another colour is enough to fail them.
std::map<TColour, int> Colours(const TRasterImage& image) {
  std::map<TColour, int> count;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) ++count[image.Pixel(x, y)];
  }
  return count;
}

TEST_F(RenderedFrame, StartPositionShowsThreeGreyFaces) {
  Setup(0, true, false, 0.0);
  TRasterWindow window(0, 800, 600);
  SetUpWindowCamera(window);
  FrameTick(window);
  ASSERT_EQ(window.invalidations, 1);

  // Each visible face of facet 7 is filled at its centre with its own grey.
  const TFace& facet = model.FL_[3][7];
  std::set<uint32_t> greys;
  for (uint32_t j = 0; j < NumFacets(facet); ++j) {
    const TFace& face = BoundaryFace(facet, j);
    if (!scene.visibleFace[FaceIndex(model, 2, face)]) continue;
    double x = 0, y = 0;
    // Four edges with two ends each reach every corner twice, so the eighths sum to the mean of
    // the corners: x of 100, 200, 200 and 100 gives 2 * 600 / 8 = 150.
    for (const TIncidence& e : face.boundary) {
      for (uint32_t end = 0; end < 2; ++end) {
        const TDevicePoint p = DevicePoint(window, BoundaryFace(*e.face, end).anchor);
        x += p.x / 8.0;
        y += p.y / 8.0;
      }
    }
    const TColour centre = window.image.Pixel(static_cast<int>(x), static_cast<int>(y));
    EXPECT_EQ(centre & 0xFF, (centre >> 8) & 0xFF);
    EXPECT_EQ(centre & 0xFF, (centre >> 16) & 0xFF);
    greys.insert(centre & 0xFF);
  }
  // A set drops duplicates, so this also fails when two of the three faces share a grey.
  EXPECT_EQ(greys, (std::set<uint32_t>{122, 159, 224}));

  // Nothing else is painted: three greys on black, no outline.
  std::set<TColour> seen;
  for (const auto& entry : Colours(window.image)) seen.insert(entry.first);
  EXPECT_EQ(seen, (std::set<TColour>{0, MakeColour(122, 122, 122), MakeColour(159, 159, 159),
                                     MakeColour(224, 224, 224)}));
}

TEST_F(RenderedFrame, WireframeShowsTheOutlineOnTop) {
  Setup(0, false, false, 0.0);
  TRasterWindow window(0, 800, 600);
  SetUpWindowCamera(window);
  FrameTick(window);

  const std::map<TColour, int> colours = Colours(window.image);
  std::set<TColour> seen;
  for (const auto& entry : colours) seen.insert(entry.first);
  EXPECT_EQ(seen, (std::set<TColour>{0, MakeColour(255, 255, 255), MakeColour(255, 0, 0),
                                     MakeColour(0, 0, 180)}));
  // Every visible outline edge is white along its middle, over whatever lies beneath.
  for (uint32_t e = 0; e < 32; ++e) {
    if (scene.edgePen[e] != penVisible) continue;
    const TFace& edge = model.FL_[1][e];
    const TDevicePoint a = DevicePoint(window, BoundaryFace(edge, 0).anchor);
    const TDevicePoint b = DevicePoint(window, BoundaryFace(edge, 1).anchor);
    // The wide pen covers the pixels on both sides of its axis, so the pixel under the middle,
    // rounded down, is one of them.
    const int x = static_cast<int>(std::floor((a.x + b.x) / 2.0));
    const int y = static_cast<int>(std::floor((a.y + b.y) / 2.0));
    EXPECT_EQ(window.image.Pixel(x, y), MakeColour(255, 255, 255)) << "edge " << e;
  }
}

// After every frame the back buffer holds exactly what a fresh window would draw of the same
// state, and nothing outside the frame's box grown by one pixel.
void ExpectCleanFrames(bool opaque) {
  TRasterWindow window(0, 320, 240);
  windowList = {};
  SetUpWindowCamera(window);
  for (int tick = 0; tick < 60; ++tick) {
    FrameTick(window);
    // A new window at each tick holds nothing of earlier frames; DrawFrame gives it the state the
    // tick left, without a second tick.
    TRasterWindow fresh(1, 320, 240);
    SetUpWindowCamera(fresh);
    DrawFrame(fresh);
    // Whole rows of two images of one size are compared, and the frame shows something.
    ASSERT_EQ(std::make_pair(window.image.Width(), window.image.Height()), std::make_pair(320, 240));
    ASSERT_EQ(std::make_pair(fresh.image.Width(), fresh.image.Height()), std::make_pair(320, 240));
    // Two black images would also be equal, so each frame must light at least one pixel.
    bool lit = false;
    for (int y = 0; y < 240 && !lit; ++y) {
      lit = std::any_of(window.image.Row(y), window.image.Row(y) + 320, [](TRasterPixel v) { return v != 0; });
    }
    EXPECT_TRUE(lit) << "tick " << tick;
    EXPECT_TRUE(window.image == fresh.image) << (opaque ? "opaque" : "wireframe") << " tick " << tick;
    const TIntRect& box = window.dirtyRect;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        // The box holds the drawn points themselves, right and bottom included, so the pen's reach
        // is allowed for here.
        if (x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1)
          continue;
        ASSERT_EQ(window.image.Pixel(x, y), 0u) << "tick " << tick << " at " << x << "," << y;
      }
    }
    }
}

TEST_F(RenderedFrame, EraseLeavesNoTrailsAcrossFrames) {
  for (int shape : {0, 2}) {
    for (bool opaque : {false, true}) {
      Setup(shape, opaque, true, 5.0);
      ExpectCleanFrames(opaque);
    }
  }
}

}  // namespace
