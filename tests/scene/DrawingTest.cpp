/*
 * Draws frames onto a surface that records its calls as text, then checks the calls, their order
 * and the window's dirty box. Some tests build a small lattice by hand and place its vertices with
 * SetImage; others project and classify the fixture's shape and derive the expected calls from the
 * same model. The model, scene and platform are shared with the drawing code, so a test changes
 * them before it draws. Recorded calls pile up from frame to frame, so a test clears them before
 * the frame it wants to see alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "polytope/Polytope.h"
#include "scene/Drawing.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

using Drawing = SceneTest;

// The recorded calls from the first one that starts with `prefix` on.
std::vector<std::string> From(const std::vector<std::string>& calls, const std::string& prefix) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. Without a match the result is empty, and calls of other kinds after the first match stay
  // in it.
  auto it = std::find_if(calls.begin(), calls.end(),
                         [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  return {it, calls.end()};
}

// One wireframe edge drawn with the red pen from device (10, 20) to (30, 5) on an 800 x 600 window.
void SetUpOneBackEdge(TRecordingWindow& window) {
  SetUpWindowCamera(window);
  UseLattice(2, {{0, 1}});
  scene.opaque = false;
  scene.edgePen[0] = penBack;
  // Images count y upwards from the bottom of the 600-high client, so device row 20 is written as
  // 600 - 20.
  SetImage(0, 10, 600 - 20);
  SetImage(1, 30, 600 - 5);
}

TEST_F(Drawing, DevicePointsAreFlippedIntoTheClientRectangle) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  UseLattice(3, {});
  SetImage(0, 12, 400);
  SetImage(1, 799, 300);
  SetImage(2, -3, 0);
  // Device y is 600 minus the image's y, so 400 becomes 200 and 0 becomes 600. Points outside the
  // client are not clipped: x stays -3.
  const int expected[3][2] = {{12, 200}, {799, 300}, {-3, 600}};
  for (uint32_t v = 0; v < 3; ++v) {
    const TDevicePoint p = DevicePoint(window, v);
    EXPECT_EQ(p.x, expected[v][0]) << v;
    EXPECT_EQ(p.y, expected[v][1]) << v;
  }
}

// A point near the eye's plane projects far outside any window: it is held at the edge of the
// 32-bit device, and the erase box grown around it stays there, with no overflow on the way (the
// sanitizer build checks).
TEST_F(Drawing, PointsBeyondTheDevicesRangeAreHeldAtItsEdge) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  UseLattice(4, {{0, 1}, {2, 3}});
  scene.opaque = false;
  scene.edgePen = {penFront, penBack};
  const int32_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  SetImage(0, 1e15, -1e15);
  SetImage(1, -1e15, 1e15);
  // Vertices 2 and 3 sit at the limits: 2^32 would wrap to 0 in 32 bits but must give the highest
  // value, and -2147483648.5 is half a pixel below the lowest. Their y come out at exactly
  // -2147483648 and 2147483647, which still fit.
  SetImage(2, 4294967296.0, 600 + 2147483648.0);
  SetImage(3, -2147483648.5, 600 - 2147483647.0);
  const int expected[4][2] = {{high, high}, {low, low}, {high, low}, {low, high}};
  for (uint32_t v = 0; v < 4; ++v) {
    const TDevicePoint p = DevicePoint(window, v);
    EXPECT_EQ(p.x, expected[v][0]) << v;
    EXPECT_EQ(p.y, expected[v][1]) << v;
  }
  DrawFrame(window);
  window.surface.calls.clear();
  // The first frame erases the whole window; only the second erases the box these points left,
  // whose sides have no room to grow by one.
  DrawFrame(window);
  ASSERT_FALSE(window.surface.calls.empty());
  EXPECT_EQ(window.surface.calls[0], Call("Erase(%d,%d,%d,%d)", low, low, high, high));
}

TEST_F(Drawing, EachFrameErasesTheLastFramesBoxGrownByOne) {
  TRecordingWindow window(0);
  SetUpOneBackEdge(window);

  DrawFrame(window);  // the first frame erases the whole window
  EXPECT_EQ(window.surface.calls,
            (std::vector<std::string>{"Erase(-1,-1,801,601)", Call("Line(%d,10,20,30,5)", penBack)}));
  EXPECT_EQ(window.dirtyRect.left, 10);
  EXPECT_EQ(window.dirtyRect.top, 5);
  EXPECT_EQ(window.dirtyRect.right, 30);
  EXPECT_EQ(window.dirtyRect.bottom, 20);
  EXPECT_FALSE(window.needsRedraw);
  EXPECT_EQ(window.invalidations, 1);

  // Opaque, with no front facet: nothing is drawn, but the last box is erased.
  window.surface.calls.clear();
  scene.opaque = true;
  DrawFrame(window);
  // The box keeps the bare end points, 10,5 to 30,20; the growth by one is applied only when the
  // next frame erases.
  EXPECT_EQ(window.surface.calls, std::vector<std::string>{"Erase(9,4,31,21)"});
  // An empty box is stored inside out, left and top at the client's size and right and bottom at
  // 0, so that the next frame's first point can set all four sides.
  EXPECT_EQ(window.dirtyRect.left, 800);
  EXPECT_EQ(window.dirtyRect.top, 600);
  EXPECT_EQ(window.dirtyRect.right, 0);
  EXPECT_EQ(window.dirtyRect.bottom, 0);
  EXPECT_EQ(window.invalidations, 2);

  // The empty marker grown by one fills nothing.
  window.surface.calls.clear();
  DrawFrame(window);
  EXPECT_EQ(window.surface.calls.at(0), "Erase(799,599,1,1)");
  EXPECT_EQ(window.invalidations, 3);
}

TEST_F(Drawing, AFrameWithoutASurfaceIsOwedAndDrawnOnceTheSurfaceReturns) {
  TRecordingWindow window(0);
  SetUpOneBackEdge(window);
  DrawFrame(window);
  window.surface.calls.clear();

  // No surface (no back buffer or no memory DC): nothing drawn or invalidated, the box kept.
  window.draws = false;
  // The frame before cleared the flag, so it is set again here; a frame that cannot draw must
  // leave it set, and must keep the box, because the old picture still has to be erased.
  window.needsRedraw = true;
  DrawFrame(window);
  EXPECT_TRUE(window.surface.calls.empty());
  EXPECT_TRUE(window.needsRedraw);
  EXPECT_EQ(window.invalidations, 1);
  EXPECT_EQ(window.dirtyRect.left, 10);
  EXPECT_EQ(window.dirtyRect.bottom, 20);

  // The owed frame erases what the last drawn frame left.
  window.draws = true;
  DrawFrame(window);
  EXPECT_EQ(window.surface.calls.at(0), "Erase(9,4,31,21)");
  EXPECT_FALSE(window.needsRedraw);
  EXPECT_EQ(window.invalidations, 2);
}

TEST_F(Drawing, DirtyRectangleGrowsOnBothAxes) {
  // The first point, 50,50, is below 800 and 600 and above 0, so it can set every side. Then 20,70
  // moves left and bottom, 90,10 moves right and top, and 60,60 lies inside and changes nothing.
  TIntRect r{800, 600, 0, 0};
  const TDevicePoint points[] = {{50, 50}, {20, 70}, {90, 10}, {60, 60}};
  for (const TDevicePoint& p : points) GrowDirtyRect(r, p);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 90);
  EXPECT_EQ(r.bottom, 70);
}

TEST_F(Drawing, LightIsNormalisedAtEachFrame) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  // The vector has length 5, which gives 0.8, 0 and -0.6 in lightDir.
  scene.lightX = 4;
  scene.lightY = 0;
  scene.lightZ = -3;
  DrawFrame(window);
  EXPECT_DOUBLE_EQ(scene.lightDir.At(0), 0.8);
  EXPECT_DOUBLE_EQ(scene.lightDir.At(1), 0.0);
  EXPECT_DOUBLE_EQ(scene.lightDir.At(2), -0.6);
}

// What DrawEdge records for edge e: its line, from tail to head, with its pen.
std::string EdgeCall(const TSaverWindow& window, uint32_t e) {
  // Expected points come from the same DevicePoint as the drawn ones, so comparisons with this
  // text check order, direction and pen, not the projection.
  const TFace& edge = model.FL_[1][e];
  const TDevicePoint tail = DevicePoint(window, BoundaryFace(edge, 0).anchor);
  const TDevicePoint head = DevicePoint(window, BoundaryFace(edge, 1).anchor);
  return Call("Line(%d,%d,%d,%d,%d)", scene.edgePen[e], tail.x, tail.y, head.x, head.y);
}

TEST_F(Drawing, BackEdgesAloneAreDrawnInEdgeOrderWithTheRedPen) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ProjectAndClassify(window);
  scene.opaque = false;
  // With every pen a back pen, the hidden and visible sweeps find nothing and only the ordered
  // sweep draws. This has to follow ProjectAndClassify, which sets the pens.
  for (TPen& pen : scene.edgePen) pen = penBack;
  // Reversed and then rotated by 7, the order is unlikely to match a plain walk up or down the
  // edge numbers.
  std::reverse(scene.edgeOrder.begin(), scene.edgeOrder.end());
  std::rotate(scene.edgeOrder.begin(), scene.edgeOrder.begin() + 7, scene.edgeOrder.end());

  DrawFrame(window);
  std::vector<std::string> expected;
  for (uint32_t e : scene.edgeOrder) expected.push_back(EdgeCall(window, e));
  EXPECT_EQ(From(window.surface.calls, "Line("), expected);
}

TEST_F(Drawing, WireframeSweepsHiddenThenOrderedThenVisible) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ProjectAndClassify(window);
  scene.opaque = false;
  // A front edge among the back ones shows that the middle sweep draws each edge with its own pen.
  uint32_t backEdge = 0;
  while (scene.edgePen[backEdge] != penBack) ++backEdge;
  scene.edgePen[backEdge] = penFront;
  std::reverse(scene.edgeOrder.begin(), scene.edgeOrder.end());

  DrawFrame(window);
  std::vector<std::string> expected;
  int hidden = 0, ordinary = 0, visible = 0;
  // The hidden and visible sweeps go by edge number; only the middle one follows edgeOrder. Later
  // lines paint over earlier ones, so the visible edges end on top.
  for (uint32_t e = 0; e < 32; ++e) {
    if (scene.edgePen[e] != penHidden) continue;
    ++hidden;
    expected.push_back(EdgeCall(window, e));
  }
  for (uint32_t e : scene.edgeOrder) {
    const TPen pen = scene.edgePen[e];
    if (pen == penHidden || pen == penVisible) continue;
    ++ordinary;
    expected.push_back(EdgeCall(window, e));
  }
  for (uint32_t e = 0; e < 32; ++e) {
    if (scene.edgePen[e] != penVisible) continue;
    ++visible;
    expected.push_back(EdgeCall(window, e));
  }
  // The counts add up to all 32 edges and show that no sweep was empty.
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(ordinary, 20);
  EXPECT_EQ(visible, 9);
  EXPECT_EQ(From(window.surface.calls, "Line("), expected);
}

// One boundary to walk and the vertices its polygon must have, in order; a triangle repeats its
// first vertex as the fourth.
struct QuadCase {
  const char* name;
  std::vector<std::array<uint32_t, 2>> edges;  // the face's boundary, in order
  std::vector<uint32_t> corners;               // empty: the walk fails
};

TEST_F(Drawing, FaceQuadWalksTheEdgesIntoCorners) {
  // Edges may come in any order and direction. The first square goes 0 to 8, on by {8, 12} to 12,
  // back along {4, 12} to 4, and {0, 4} closes it. In the last case the walk reaches 2 and no
  // other edge holds that vertex.
  const QuadCase cases[] = {
      {"square", {{0, 8}, {4, 12}, {0, 4}, {8, 12}}, {0, 8, 12, 4}},
      {"square met head first", {{0, 1}, {2, 3}, {1, 3}, {0, 2}}, {0, 1, 3, 2}},
      {"triangle", {{0, 1}, {0, 2}, {1, 2}}, {0, 1, 2, 0}},
      {"edges that do not meet", {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {}},
      {"a path that stops short", {{0, 1}, {1, 2}, {4, 5}, {6, 7}}, {}},
  };
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> boundary;
    for (uint32_t e = 0; e < c.edges.size(); ++e) boundary.push_back(e);
    UseLattice(13, c.edges, {boundary});
    // Each vertex gets a point of its own, device (10v + 5, 100 + 7v), so a wrong corner or order
    // shows in the text.
    for (uint32_t v = 0; v < 13; ++v) SetImage(v, 10 * v + 5, 500 - 7 * v);
    TRecordingWindow window(0);
    SetUpWindowCamera(window);
    // DrawFaceQuad is called without DrawFrame, so the test empties the box itself; the platform's
    // records are cleared too, as an earlier case may have failed its walk.
    window.dirtyRect = {800, 600, 0, 0};
    platform.quits.clear();
    platform.beeps.clear();

    DrawFaceQuad(window.surface, window, 0, MakeColour(1, 2, 3));
    if (c.corners.empty()) {
      EXPECT_TRUE(window.surface.calls.empty());
      EXPECT_EQ(platform.quits, std::vector<int>{0});
      EXPECT_EQ(platform.beeps, std::vector<TBeep>{TBeep::Error});
      // The box is still inside out: a failed walk adds none of its points.
      EXPECT_GT(window.dirtyRect.left, window.dirtyRect.right);
      continue;
    }
    // Red is the lowest byte of a colour, so 1, 2, 3 prints as 030201.
    std::string polygon = "Face(030201,";
    TIntRect box{800, 600, 0, 0};
    for (size_t n = 0; n < 4; ++n) {
      const TDevicePoint p = DevicePoint(window, c.corners[n]);
      polygon += Call(n == 0 ? "%d,%d" : " %d,%d", p.x, p.y);
      GrowDirtyRect(box, p);
    }
    EXPECT_EQ(window.surface.calls, std::vector<std::string>{polygon + ")"});
    EXPECT_TRUE(platform.quits.empty());
    EXPECT_TRUE(platform.beeps.empty());
    EXPECT_EQ(window.dirtyRect.left, box.left);
    EXPECT_EQ(window.dirtyRect.top, box.top);
    EXPECT_EQ(window.dirtyRect.right, box.right);
    EXPECT_EQ(window.dirtyRect.bottom, box.bottom);
  }
}

TEST_F(Drawing, OpaquePassGoesOnAfterAFaceThatCannotBeWalked) {
  // Facet 0 holds a broken face 0 and a good square 1, facet 1 (a back facet) a third face.
  UseLattice(8, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 1}, {1, 3}, {2, 3}, {0, 2}},
             {{0, 1, 2, 3}, {4, 5, 6, 7}, {4, 5, 6, 7}}, {{{0, 1}, {1, 1}}, {{2, 1}}});
  // Bit 0 of the number gives x and bit 1 gives y, so vertices 0 to 3 are the corners of a square
  // and 4 to 7 repeat them. The good face walks 0, 1, 3, 2, which is 100,500 then 110,500 then
  // 110,490 then 100,490 on the device.
  for (uint32_t v = 0; v < 8; ++v) {
    SetImage(v, 100 + 10 * (v & 1), 100 + 10 * ((v >> 1) & 1));
    SetSpace(v, v & 1, (v >> 1) & 1, -5);
  }
  // Face 2 is marked visible but belongs only to the back facet, so it must not appear among the
  // calls.
  scene.frontFacet = {true, false};
  scene.visibleFace = {true, true, true};
  TRecordingWindow window(0);
  SetUpWindowCamera(window);

  DrawFrame(window);
  EXPECT_EQ(
      window.surface.calls,
      (std::vector<std::string>{
          "Erase(-1,-1,801,601)",
          Call("Face(%06x,100,500 110,500 110,490 100,490)",
               static_cast<unsigned>(FacetColour(0, FaceShade(0, 1))))}));
  EXPECT_EQ(platform.quits, std::vector<int>{0});
  EXPECT_EQ(platform.beeps, std::vector<TBeep>{TBeep::Error});
  EXPECT_EQ(window.invalidations, 1);
}

TEST_F(Drawing, OpaquePassFillsTheVisibleFacesOfTheStartPosition) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ProjectAndClassify(window);
  DrawFrame(window);

  // One face per visible face of facet 7, in its boundary order, each a grey of its shade.
  std::vector<std::string> colours;
  for (const std::string& c : window.surface.calls) {
    if (c.rfind("Face(", 0) == 0) colours.push_back(c.substr(5, 6));
  }
  std::vector<std::string> expected;
  const TFace& facet = model.FL_[3][7];
  for (uint32_t j = 0; j < NumFacets(facet); ++j) {
    if (!scene.visibleFace[FaceIndex(model, 2, BoundaryFace(facet, j))]) continue;
    expected.push_back(Call("%06x", static_cast<unsigned>(FacetColour(7, FaceShade(7, j)))));
  }
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(colours, expected);
  std::vector<std::string> sorted = colours;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"7a7a7a", "9f9f9f", "e0e0e0"}));
  // Each polygon's points lie in this frame's box, and together they reach each of its sides.
  const TIntRect& box = window.dirtyRect;
  int polygons = 0;
  TIntRect reached{800, 600, 0, 0};
  for (const std::string& c : window.surface.calls) {
    if (c.rfind("Face(", 0) != 0) continue;
    ++polygons;
    // The points start after 12 characters: "Face(", six colour digits and a comma. Reading stops
    // at the closing bracket, which is no number.
    std::istringstream points(c.substr(12));
    int x = 0, y = 0;
    char comma = 0;
    while (points >> x >> comma >> y) {
      EXPECT_TRUE(box.left <= x && x <= box.right && box.top <= y && y <= box.bottom) << c;
      GrowDirtyRect(reached, {x, y});
    }
  }
  EXPECT_EQ(polygons, 3);
  // Together with the check of each point, equality shows that the box is exactly as large as the
  // polygons need.
  EXPECT_EQ(std::vector<int>({reached.left, reached.top, reached.right, reached.bottom}),
            std::vector<int>({box.left, box.top, box.right, box.bottom}));
}

}  // namespace
