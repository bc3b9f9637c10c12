// The ways of looking, drawn through the real frame tick into raster windows: what each must
// show, and that each still erases and copies exactly what it drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <boost/shared_ptr.hpp>

#include "SceneFixture.h"
#include "ScreenWindow.h"
#include "polytope/Polytope.h"
#include "raster/RasterWindow.h"
#include "scene/DepthColours.h"
#include "scene/Drawing.h"
#include "scene/FrameTick.h"
#include "scene/Scene.h"
#include "scene/Stereo.h"

namespace {

using Looks = SceneTest;

struct TLook {
  const char* name;
  bool opaque, seeThrough, depthColours, scaledLines, parallel4d, parallel3d, keepProportions;
  bool smooth = false;
  int32_t stereo = stereoOff;
};

void UseLook(const TLook& look) {
  scene.opaque = look.opaque;
  scene.seeThrough = look.seeThrough;
  scene.depthColours = look.depthColours;
  scene.scaledLines = look.scaledLines;
  scene.parallel4d = look.parallel4d;
  scene.parallel3d = look.parallel3d;
  scene.keepProportions = look.keepProportions;
  scene.smooth = look.smooth;
  scene.stereo = look.stereo;
}

// A window's picture after one tick from the start position, standing still.
struct TStill {
  TStill(int32_t width, int32_t height) : window(0, width, height) {
    SetUpWindowCamera(window);
    FrameTick(window);
  }
  TColour At(double x, double y) const {
    return window.image.Pixel(static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)));
  }
  TIntRect LitBox() const {
    TIntRect box{window.image.Width(), window.image.Height(), -1, -1};
    for (int32_t y = 0; y < window.image.Height(); ++y) {
      for (int32_t x = 0; x < window.image.Width(); ++x) {
        if (window.image.Pixel(x, y) == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    return box;
  }
  int Count(TColour colour) const {
    int n = 0;
    for (int32_t y = 0; y < window.image.Height(); ++y) {
      for (int32_t x = 0; x < window.image.Width(); ++x) n += window.image.Pixel(x, y) == colour;
    }
    return n;
  }
  TRasterWindow window;
};

// The Hypercube's edges whose both ends have w of the given sign.
std::vector<uint32_t> EdgesAtW(int sign) {
  std::vector<uint32_t> edges;
  for (uint32_t e = 0; e < NumFaces(model, 1); ++e) {
    const TFace& edge = model.FL_[1][e];
    if (model.V[BoundaryFace(edge, 0).anchor].At(3) * sign > 0 && model.V[BoundaryFace(edge, 1).anchor].At(3) * sign > 0)
      edges.push_back(e);
  }
  return edges;
}

// Whether the picture changes colour across edge e's middle, three pixels to either side.
bool ShowsEdge(const TStill& still, uint32_t e) {
  const TFace& edge = model.FL_[1][e];
  const TDevicePoint a = DevicePoint(still.window, BoundaryFace(edge, 0).anchor);
  const TDevicePoint b = DevicePoint(still.window, BoundaryFace(edge, 1).anchor);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = -(b.y - a.y) / length * 3.0, ny = (b.x - a.x) / length * 3.0;
  const double mx = (a.x + b.x) / 2.0 + 0.5, my = (a.y + b.y) / 2.0 + 0.5;
  return still.At(mx + nx, my + ny) != still.At(mx - nx, my - ny);
}

TEST_F(Looks, SeeThroughFacesShowTheEdgesOfTheFarCubeThatOpaqueFacesHide) {
  Setup(0, true, false, 0.0);
  const TStill opaque(400, 300);
  scene.seeThrough = true;
  const TStill seen(400, 300);
  int hidden = 0, shown = 0;
  for (const uint32_t e : EdgesAtW(-1)) {
    hidden += !ShowsEdge(opaque, e);
    shown += ShowsEdge(seen, e);
  }
  EXPECT_EQ(shown, 12);
  EXPECT_GE(hidden, 8);
  // The same outline: faces over faces, none left out.
  EXPECT_EQ(opaque.LitBox().left, seen.LitBox().left);
  EXPECT_EQ(opaque.LitBox().bottom, seen.LitBox().bottom);
}

int RampPosition(TColour colour) {
  for (int32_t i = 0; i < depthRampSize; ++i) {
    if (depthRamp[i] == colour) return i;
  }
  return -1;
}

TEST_F(Looks, DepthColoursRunAlongTheRampFromTheFarCubeToTheNearOne) {
  Setup(0, false, false, 0.0);
  scene.depthColours = true;
  const TStill still(400, 300);
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 400; ++x) {
      const TColour c = still.window.image.Pixel(x, y);
      ASSERT_TRUE(c == 0 || RampPosition(c) >= 0) << x << "," << y;
    }
  }
  // The eye is 3 from the centre and the corners 2: the ramp spans distances 5 (far) to 1 (near).
  // Corners of the near cube lie the square root of 7 away, of the far one that of 19.
  auto expected = [](double squaredDistance) { return (1.0 - (std::sqrt(squaredDistance) - 1.0) / 4.0) * 255; };
  for (const int sign : {-1, 1}) {
    const double position = expected(sign > 0 ? 7.0 : 19.0);
    for (const uint32_t e : EdgesAtW(sign)) {
      const TFace& edge = model.FL_[1][e];
      const TDevicePoint a = DevicePoint(still.window, BoundaryFace(edge, 0).anchor);
      const TDevicePoint b = DevicePoint(still.window, BoundaryFace(edge, 1).anchor);
      // Near its middle or a third of the way, where a line drawn later may cross it.
      bool found = false;
      for (const double t : {0.5, 0.33}) {
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int at = RampPosition(still.At(a.x + t * (b.x - a.x) + dx, a.y + t * (b.y - a.y) + dy));
            found = found || std::abs(at - position) <= 1.0;
          }
        }
      }
      EXPECT_TRUE(found) << "edge " << e;
    }
  }
  // The edges along w run from one to the other, and nothing lies beyond.
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 400; ++x) {
      const int at = RampPosition(still.window.image.Pixel(x, y));
      if (at >= 0) {
        ASSERT_TRUE(at >= expected(19.0) - 1 && at <= expected(7.0) + 1) << at;
      }
    }
  }
}

TEST_F(Looks, TheRampGrowsLighterFromFarToNear) {
  auto luma = [](TColour c) { return 0.2126 * (c & 0xFF) + 0.7152 * (c >> 8 & 0xFF) + 0.0722 * (c >> 16 & 0xFF); };
  for (int32_t i = 1; i < depthRampSize; ++i) {
    EXPECT_GE(luma(depthRamp[i]), luma(depthRamp[i - 1])) << i;
    if (i >= 4) {
      EXPECT_GT(luma(depthRamp[i]), luma(depthRamp[i - 4]) + 1.5) << i;
    }
  }
  EXPECT_GT(depthRamp[0] >> 16 & 0xFF, depthRamp[0] >> 8 & 0xFF);                  // far: blue over green
  EXPECT_GT(depthRamp[depthRampSize - 1] & 0xFF, depthRamp[depthRampSize - 1] >> 16);  // near: red over blue
}

TEST_F(Looks, KeptProportionsDrawTheSamePictureInAWideWindow) {
  Setup(0, true, false, 0.0);
  scene.keepProportions = true;
  const TStill square(300, 300), wide(600, 300);
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 300; ++x) ASSERT_EQ(square.window.image.Pixel(x, y), wide.window.image.Pixel(x + 150, y));
  }
  EXPECT_EQ(wide.LitBox().left - 150, square.LitBox().left);
  scene.keepProportions = false;
  const TStill stretched(600, 300);
  EXPECT_GT(stretched.LitBox().right - stretched.LitBox().left, 1.8 * (square.LitBox().right - square.LitBox().left));
}

TEST_F(Looks, ParallelViewsDrawTheHypercubeAsOneCubeWithParallelEdges) {
  Setup(0, false, false, 0.0);
  scene.parallel4d = true;
  scene.parallel3d = true;
  TStill still(400, 300);
  // Edges of one direction in the image: the same vector to within the rounding of their ends.
  std::map<std::pair<int, int>, std::vector<std::pair<int32_t, int32_t>>> byDirection;
  for (uint32_t e = 0; e < NumFaces(model, 1); ++e) {
    const TFace& edge = model.FL_[1][e];
    const uint32_t t = BoundaryFace(edge, 0).anchor, h = BoundaryFace(edge, 1).anchor;
    int axis = 0;
    while (model.V[t].At(axis) == model.V[h].At(axis)) ++axis;
    const TDevicePoint a = DevicePoint(still.window, t), b = DevicePoint(still.window, h);
    const int sign = model.V[h].At(axis) > model.V[t].At(axis) ? 1 : -1;
    byDirection[{axis, 0}].push_back({(b.x - a.x) * sign, (b.y - a.y) * sign});
  }
  for (const auto& [direction, vectors] : byDirection) {
    for (const auto& v : vectors) {
      EXPECT_NEAR(v.first, vectors[0].first, 1) << "axis " << direction.first;
      EXPECT_NEAR(v.second, vectors[0].second, 1) << "axis " << direction.first;
    }
  }
  // The edges along w join the near cube to the far one, which lies on it.
  for (const auto& v : byDirection[{3, 0}]) EXPECT_EQ(v, std::make_pair(0, 0));
  // Looking along w, the near cube faces the eye and the six between, seen edge-on, count too.
  EXPECT_EQ(std::count(scene.frontFacet.begin(), scene.frontFacet.end(), true), 7);
  // In perspective the far cube is the smaller and its edges shorter.
  scene.parallel4d = scene.parallel3d = false;
  TStill perspective(400, 300);
  EXPECT_EQ(std::count(scene.frontFacet.begin(), scene.frontFacet.end(), true), 1);
  const uint32_t near = HypercubeVertex(1, 1, 1, 1), far = HypercubeVertex(1, 1, 1, -1);
  const TDevicePoint n = DevicePoint(perspective.window, near), f = DevicePoint(perspective.window, far);
  EXPECT_GT(std::abs(n.x - f.x) + std::abs(n.y - f.y), 20);
}

TEST_F(Looks, ScaledLinesAreTwiceAsWideAt2160RowsAndThinAt1080) {
  Setup(0, false, false, 0.0);
  const TStill thin(200, 2160);
  scene.scaledLines = true;
  const TStill wide(200, 2160);
  const int thinWhite = thin.Count(MakeColour(255, 255, 255)), wideWhite = wide.Count(MakeColour(255, 255, 255));
  EXPECT_GT(wideWhite, 1.7 * thinWhite);
  EXPECT_LT(wideWhite, 2.3 * thinWhite);
  const TStill oneFold(200, 1080);
  scene.scaledLines = false;
  const TStill thinFold(200, 1080);
  EXPECT_TRUE(oneFold.window.image == thinFold.window.image);
}

// Smooth lines blend the pens into the black about them: colours between, and no wider a picture
// than the jagged lines' but for their rims.
TEST_F(Looks, SmoothLinesBlendTheirRimsAndReachNoFurther) {
  Setup(0, false, false, 0.0);
  const TStill jagged(400, 300);
  scene.smooth = true;
  const TStill smooth(400, 300);
  const TColour pens[] = {0, MakeColour(255, 255, 255), MakeColour(255, 0, 0), MakeColour(0, 0, 180),
                          MakeColour(200, 200, 160)};
  int between = 0;
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 400; ++x) between += std::count(std::begin(pens), std::end(pens), smooth.At(x, y)) == 0;
  }
  EXPECT_GT(between, 500);
  const TIntRect a = jagged.LitBox(), b = smooth.LitBox();
  EXPECT_LE(std::abs(a.left - b.left) + std::abs(a.top - b.top) + std::abs(a.right - b.right) +
                std::abs(a.bottom - b.bottom),
            8);
}

// The anaglyph: the left eye's picture in red, the right eye's in green and blue, each by its
// brightness; where only one eye sees the shape the pixel is red only or cyan only.
// So with the cross-section and the stereographic view, which project their own points.
TEST_F(Looks, AnAnaglyphHoldsTheLeftEyeInRedAndTheRightInCyan) {
  const struct {
    const char* name;
    bool opaque, section, stereographic;
    int both;
  } cases[] = {{"faces", true, false, false, 10000},
               {"wireframe", false, false, false, 10},
               {"cross-section", true, true, false, 1000},
               {"stereographic", false, false, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Setup(0, c.opaque, false, 0.0);
    scene.section = c.section;
    scene.stereographic = c.stereographic;
    scene.stereo = stereoRedCyan;
    const TStill still(400, 300);
    int redOnly = 0, cyanOnly = 0, both = 0;
    for (int32_t y = 0; y < 300; ++y) {
      for (int32_t x = 0; x < 400; ++x) {
        const TColour c = still.At(x, y);
        const uint32_t red = c & 0xFF, green = c >> 8 & 0xFF, blue = c >> 16 & 0xFF;
        ASSERT_EQ(green, blue) << x << "," << y;
        redOnly += red > 0 && green == 0;
        cyanOnly += red == 0 && green > 0;
        both += red > 0 && green > 0;
      }
    }
    EXPECT_GT(redOnly, 100);
    EXPECT_GT(cyanOnly, 100);
    EXPECT_GT(both, c.both);
  }
}

// Side by side, each eye's picture takes half the window; crossed, the halves change places.
TEST_F(Looks, CrossedEyesSwapTheHalvesOfTheSideBySidePicture) {
  Setup(0, true, false, 0.0);
  scene.keepProportions = true;
  scene.stereo = stereoSideBySide;
  const TStill parallel(600, 300);
  scene.stereo = stereoCrossEyed;
  const TStill crossed(600, 300);
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 300; ++x) {
      ASSERT_EQ(parallel.At(x, y), crossed.At(x + 300, y)) << x << "," << y;
      ASSERT_EQ(parallel.At(x + 300, y), crossed.At(x, y)) << x << "," << y;
    }
  }
  // Two eyes: the halves differ, and neither reaches the other's.
  int differ = 0;
  for (int32_t y = 0; y < 300; ++y) {
    for (int32_t x = 0; x < 300; ++x) differ += parallel.At(x, y) != parallel.At(x + 300, y);
    EXPECT_EQ(parallel.At(0, y), 0u);
    EXPECT_EQ(parallel.At(299, y), 0u);
    EXPECT_EQ(parallel.At(300, y), 0u);
  }
  EXPECT_GT(differ, 50);
}

// A shape larger than its half (the camera near it, or the stereographic view's outer cells) is
// cut at the half's edge: each half holds its own eye's picture alone, so the crossed picture's
// halves are the parallel one's swapped, and both reach the middle.
TEST_F(Looks, EachEyeKeepsToItsHalfWhenItsShapeReachesPastIt) {
  const struct {
    TLook look;
    int shape;
    bool stereographic;
    int32_t height;
  } cases[] = {
      {{"wireframe", false, false, false, false, false, false, false}, 0, false, 300},
      {{"scaled depth wireframe", false, false, true, true, false, false, false}, 0, false, 2160},
      {{"smooth wireframe", false, false, false, false, false, false, false, true}, 0, false, 300},
      {{"faces", true, false, false, false, false, false, false}, 0, false, 300},
      {{"see-through faces", true, true, false, false, false, false, false}, 0, false, 300},
      {{"stereographic 120-cell", false, false, false, false, false, false, false}, 6, true, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look.name);
    Setup(c.shape, c.look.opaque, false, 0.0);
    UseLook(c.look);
    scene.stereographic = c.stereographic;
    if (!c.stereographic) scene.cameraEye = {scene.cameraEye.x * 0.4, scene.cameraEye.y * 0.4, scene.cameraEye.z * 0.4};
    const int32_t width = 600, half = width / 2;
    scene.stereo = stereoSideBySide;
    const TStill parallel(width, c.height);
    scene.stereo = stereoCrossEyed;
    const TStill crossed(width, c.height);
    int differ = 0, leftEdge = 0, rightEdge = 0;
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < half; ++x) {
        differ += parallel.At(x, y) != crossed.At(x + half, y);
        differ += parallel.At(x + half, y) != crossed.At(x, y);
      }
      leftEdge += parallel.At(half - 1, y) != 0;
      rightEdge += parallel.At(half, y) != 0;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(leftEdge, 0);
    EXPECT_GT(rightEdge, 0);
    // A window one pixel wide leaves the left eye an empty half: nothing of it is drawn.
    scene.stereo = stereoSideBySide;
    const TStill narrow(1, c.height);
    EXPECT_EQ(narrow.window.image.Width(), 1);
  }
  scene.stereographic = false;
}

TEST_F(Looks, EveryLookErasesWhatItDrewAndTheScreenGetsAllItChanged) {
  // Scaled pens three times as wide, in a window of 3240 rows; the 120-cell has more lines than
  // the erase strokes again, so its erase fills the tiles they crossed.
  const struct {
    TLook look;
    int32_t height;
  } cases[] = {
      {{"see-through", true, true, false, false, false, false, false}, 320},
      {{"depth wireframe", false, false, true, false, false, false, false}, 320},
      {{"depth see-through", true, true, true, false, false, false, false}, 320},
      {{"parallel, kept proportions", false, false, false, false, true, true, true}, 320},
      {{"scaled wireframe", false, false, false, true, false, false, false}, 3240},
      {{"scaled depth wireframe", false, false, true, true, false, false, false}, 3240},
      {{"smooth wireframe", false, false, false, false, false, false, false, true}, 320},
      {{"smooth faces", true, false, false, false, false, false, false, true}, 320},
      {{"smooth see-through", true, true, true, false, false, false, false, true}, 320},
      {{"smooth scaled depth wireframe", false, false, true, true, false, false, false, true}, 3240},
      {{"red-cyan faces", true, false, false, false, false, false, false, false, stereoRedCyan}, 320},
      {{"red-cyan smooth wireframe", false, false, false, false, false, false, false, true, stereoRedCyan}, 320},
      {{"side by side", true, false, false, false, false, false, true, false, stereoSideBySide}, 320},
      {{"cross-eyed wireframe", false, false, true, false, false, false, false, false, stereoCrossEyed}, 320},
  };
  for (const auto& c : cases) {
    for (const int shape : {0, 4, 6}) {
      SCOPED_TRACE(std::string(c.look.name) + ", shape " + std::to_string(shape));
      Setup(shape, c.look.opaque, true, 4.0);
      UseLook(c.look);
      TScreenWindow w(0, 240, c.height);
      for (int tick = 0; tick < 20; ++tick) {
        FrameTick(w.window);
        ASSERT_TRUE(w.screen == w.window.image) << "after tick " << tick;
        TRasterWindow fresh(1, 240, c.height);
        SetUpWindowCamera(fresh);
        DrawFrame(fresh);
        ASSERT_TRUE(fresh.image == w.window.image) << "after tick " << tick;
      }
      windowList.clear();
    }
  }
}

}  // namespace
