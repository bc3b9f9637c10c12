#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "raster/RasterWindow.h"
#include "scene/Drawing.h"
#include "scene/EdgeOrder.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

class EdgeOrder : public SceneTest {
 protected:
  // The test rotation, turned by angle degrees, projected and classified for a 1024x768 window.
  void TurnAndClassify(double angle) {
    scene.rotation4d = PlaneRotation(Vector4(0.2, 0.5, -0.3, 0.8), Vector4(0.9, -0.1, 0.4, 0.1),
                                     angle * 0.017453292519943295);
    TRasterWindow camera(0, 1024, 768);
    SetUpWindowCamera(camera);
    ProjectAndClassify(camera);
  }
};

bool Ordinary(uint32_t e) { return scene.edgePen[e] == penFront || scene.edgePen[e] == penBack; }

// Pairs of a front-pen and a back-pen edge whose images cross with the one in front drawn first.
int WrongCrossings() {
  std::vector<uint32_t> position(scene.edgeOrder.size());
  for (uint32_t i = 0; i < position.size(); ++i) position[scene.edgeOrder[i]] = i;
  int wrong = 0;
  for (uint32_t a = 0; a < position.size(); ++a) {
    for (uint32_t b = 0; b < position.size(); ++b) {
      if (scene.edgePen[a] != penFront || scene.edgePen[b] != penBack) continue;
      const uint32_t first = position[a] < position[b] ? a : b, second = first == a ? b : a;
      if (CompareEdgeDepth(first, second) == 1) ++wrong;  // second, drawn later, lies behind first
    }
  }
  return wrong;
}

// The picture a frame paints with the current edge order, in a window of its own.
std::vector<TColour> Picture() {
  TRasterWindow window(0, 1024, 768);
  SetUpWindowCamera(window);
  DrawFrame(window);
  std::vector<TColour> pixels;
  for (int y = 0; y < window.image.Height(); ++y) {
    for (int x = 0; x < window.image.Width(); ++x) pixels.push_back(window.image.Pixel(x, y));
  }
  return pixels;
}

double DistanceToSegment(double x, double y, const TDevicePoint& a, const TDevicePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

bool ShareAnEnd(uint32_t a, uint32_t b) {
  const TFace &ea = model.FL_[1][a], &eb = model.FL_[1][b];
  for (uint32_t i = 0; i < 2; ++i) {
    for (uint32_t j = 0; j < 2; ++j) {
      if (BoundaryFace(ea, i).anchor == BoundaryFace(eb, j).anchor) return true;
    }
  }
  return false;
}

// Whether a front-pen and a back-pen edge both reach pixel (x, y) without a crossing that
// orders them: they meet at a shared corner, or run side by side, or lie on one line.
bool LeftUnorderedByBoth(const TSaverWindow& window, int x, int y) {
  std::vector<uint32_t> front, back;
  std::vector<double> direction(NumFaces(model, 1));
  for (uint32_t e = 0; e < NumFaces(model, 1); ++e) {
    if (!Ordinary(e)) continue;
    const TFace& edge = model.FL_[1][e];
    const TDevicePoint a = DevicePoint(window, BoundaryFace(edge, 0).anchor);
    const TDevicePoint b = DevicePoint(window, BoundaryFace(edge, 1).anchor);
    if (DistanceToSegment(x, y, a, b) > 2.0) continue;
    direction[e] = std::atan2(b.y - a.y, b.x - a.x);
    (scene.edgePen[e] == penFront ? front : back).push_back(e);
  }
  for (uint32_t f : front) {
    for (uint32_t b : back) {
      // Images within 3 degrees of one line overlap for a stretch that one crossing does not order.
      const double pi = 3.141592653589793;
      const double turn = std::fabs(std::remainder(direction[f] - direction[b], pi));
      if (ShareAnEnd(f, b) || CompareEdgeDepth(f, b) == 0 || turn < 3 * pi / 180) return true;
    }
  }
  return false;
}

// The sorted order orders every crossing of a front-pen and a back-pen edge as the pairwise
// exchange does once repeated until it settles (as the seed shapes' order does over a few ticks
// from a still position), and paints the same picture but where neither order is defined: pixels
// that a front-pen and a back-pen edge both reach without crossing there (at a shared corner, side
// by side within the pens' width or nearly along one line), painted by whichever comes later.
// The positions are ones where the repeated exchange settles; at some (a 600-cell turned by 61 or
// 97 degrees here) it goes round a cycle of crossings for ever.
void ExpectPermutation(std::vector<uint32_t> order) {
  std::sort(order.begin(), order.end());
  ASSERT_EQ(order.size(), NumFaces(model, 1));
  for (uint32_t e = 0; e < order.size(); ++e) ASSERT_EQ(order[e], e);
}

TEST_F(EdgeOrder, SortedOrderPaintsWhatThePairwiseOrderPaints) {
  for (int shape : {4, 5, 6}) {
    for (double angle : {0.0, 23.0, 137.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << ", angle " << angle);
      Setup(shape, false, false, 0.0);
      TurnAndClassify(angle);
      ASSERT_GT(NumFaces(model, 1), pairwiseEdgeLimit);
      ASSERT_GT(std::count_if(scene.edgeOrder.begin(), scene.edgeOrder.end(), Ordinary), 0);

      OrderEdges();
      EXPECT_EQ(WrongCrossings(), 0);
      ExpectPermutation(scene.edgeOrder);
      const std::vector<TColour> bySort = Picture();

      int passes = 0;
      for (std::vector<uint32_t> before; before != scene.edgeOrder && passes < 200; ++passes) {
        before = scene.edgeOrder;
        OrderEdgesPairwise();
      }
      ASSERT_LT(passes, 200) << "the pairwise exchange did not settle";
      EXPECT_EQ(WrongCrossings(), 0);
      const std::vector<TColour> byPairs = Picture();
      TRasterWindow window(0, 1024, 768);
      SetUpWindowCamera(window);
      for (size_t i = 0; i < bySort.size(); ++i) {
        if (bySort[i] == byPairs[i]) continue;
        const int x = static_cast<int>(i % 1024), y = static_cast<int>(i / 1024);
        EXPECT_TRUE(LeftUnorderedByBoth(window, x, y)) << "pixel " << x << ", " << y;
      }
    }
  }
}

// At these positions the 600-cell's crossings form cycles, which the order breaks: every edge
// is still drawn, once, tick after tick (the order of one tick is where the next one starts).
TEST_F(EdgeOrder, BrokenCyclesKeepEveryEdgeOnce) {
  Setup(5, false, false, 0.0);
  for (double angle : {123.0, 126.0, 345.0, 123.0}) {
    SCOPED_TRACE(testing::Message() << "angle " << angle);
    TurnAndClassify(angle);
    OrderEdges();
    ExpectPermutation(scene.edgeOrder);
  }
}

TEST_F(EdgeOrder, SeedShapesKeepThePairwisePassAndItsMemory) {
  Setup(0, false, false, 0.0);
  TRasterWindow camera(0, 800, 600);
  SetUpWindowCamera(camera);
  ProjectAndClassify(camera);
  std::vector<uint32_t> reversed(32);
  for (uint32_t i = 0; i < 32; ++i) reversed[i] = 31 - i;
  scene.edgeOrder = reversed;
  OrderEdgesPairwise();
  const std::vector<uint32_t> expected = scene.edgeOrder;
  ASSERT_NE(expected, reversed);
  scene.edgeOrder = reversed;
  OrderEdges();
  EXPECT_EQ(scene.edgeOrder, expected);
}

}  // namespace
