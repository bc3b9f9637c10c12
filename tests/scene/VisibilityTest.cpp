#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

using Visibility = SceneTest;

// Whether every vertex of 2-face f has coordinate `axis` at `end` in the model.
bool FaceAtEnd(uint32_t f, int axis, double end) {
  for (const TIncidence& e : model.FL_[2][f].boundary) {
    for (const TIncidence& v : e.face->boundary) {
      if (model.V[v.face->anchor].At(axis) != end) return false;
    }
  }
  return true;
}

// Boundary position in facet 7 (w = +1) of its 2-face at the positive end of `axis`.
uint32_t EntryOfFacet7(int axis) {
  const TFace& facet = model.FL_[3][7];
  for (uint32_t j = 0; j < NumFacets(facet); ++j) {
    if (FaceAtEnd(FaceIndex(model, 2, BoundaryFace(facet, j)), axis, 1.0)) return j;
  }
  ADD_FAILURE() << "no face of facet 7 at +" << axis;
  return 0;
}

TEST_F(Visibility, StartPositionOfTheHypercube) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ProjectAndClassify(window);

  for (uint32_t c = 0; c < 8; ++c) EXPECT_EQ(scene.frontFacet[c], c == 7) << "facet " << c;

  std::set<uint32_t> ofFacet7, visible;
  for (const TIncidence& entry : model.FL_[3][7].boundary)
    ofFacet7.insert(FaceIndex(model, 2, *entry.face));
  for (int axis = 0; axis < 3; ++axis) {
    visible.insert(FaceIndex(model, 2, BoundaryFace(model.FL_[3][7], EntryOfFacet7(axis))));
  }
  ASSERT_EQ(ofFacet7.size(), 6u);
  ASSERT_EQ(visible.size(), 3u);
  for (uint32_t f = 0; f < 24; ++f) {
    EXPECT_EQ(scene.silhouetteFace[f], ofFacet7.count(f) == 1) << "2-face " << f;
    EXPECT_EQ(scene.visibleFace[f], visible.count(f) == 1) << "2-face " << f;
  }

  int counts[4] = {};
  for (uint32_t e = 0; e < 32; ++e) {
    const TPen pen = scene.edgePen[e];
    if (pen == penVisible)
      ++counts[0];
    else if (pen == penHidden)
      ++counts[1];
    else if (pen == penFront)
      ++counts[2];
    else if (pen == penBack)
      ++counts[3];
    else
      ADD_FAILURE() << "edge " << e << " has no pen";
    EXPECT_EQ(scene.silhouetteEdge[e], pen == penVisible || pen == penHidden) << "edge " << e;
    EXPECT_EQ(scene.visibleEdge[e], pen == penVisible) << "edge " << e;
  }
  EXPECT_EQ(counts[0], 9);
  EXPECT_EQ(counts[1], 3);
  EXPECT_EQ(counts[2], 0);
  EXPECT_EQ(counts[3], 20);
}

TEST_F(Visibility, FaceOfTwoFrontFacetsIsNoOutlineAndItsEdgesKeepTheFrontPen) {
  // Facets 0 and 1 face the eye and share 2-face 0 (edge 0); facet 2, later in the list, faces
  // away and holds 2-face 1 with edges 0 and 1.
  UseLattice(3, {{0, 1}, {1, 2}}, {{0}, {0, 1}}, {{{0, 1}}, {{0, -1}}, {{1, 1}}});
  model.facetPlanes = {{Vector4(0, 0, 0, 1)}, {Vector4(0, 0, 0, 1)}, {Vector4(0, 0, 0, -1)}};
  scene.rotated4d.V.assign(3, TMatrix(4, 1));
  scene.rotation4d.SetScaledIdentity(1.0);
  ClassifyFaces();
  EXPECT_EQ(scene.frontFacet, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(scene.silhouetteFace, (std::vector<bool>{false, false}));
  EXPECT_EQ(scene.visibleFace, (std::vector<bool>{false, false}));
  EXPECT_EQ(scene.edgePen, (std::vector<TPen>{penFront, penBack}));
}

// A facet faces the eye when the eye lies on the outer side of its 3-space or in it; a normal
// that is not a number makes no front facet.
TEST_F(Visibility, FrontFacetIsTheEyeOnTheOuterSideOrInTheFacetsSpace) {
  const struct {
    const char* name;
    TMatrix normal;
    bool front;
  } cases[] = {
      {"eye outside", Vector4(0, 0, 0, 1), true},
      {"eye inside", Vector4(0, 0, 0, -1), false},
      {"eye in the facet's 3-space", Vector4(1, 0, 0, 0), true},
      {"not a number", Vector4(0, 0, 0, NAN), false},
  };
  for (const auto& c : cases) {
    UseLattice(3, {{0, 1}, {1, 2}}, {{0, 1}}, {{{0, 1}}});
    model.facetPlanes = {{c.normal}};
    scene.rotated4d.V.assign(3, TMatrix(4, 1));
    scene.rotation4d.SetScaledIdentity(1.0);
    scene.eye4d = Vector4(0, 0, 0, 3);
    ClassifyFaces();
    EXPECT_EQ(scene.frontFacet, std::vector<bool>{c.front}) << c.name;
    // Only a front facet makes its faces part of the silhouette.
    EXPECT_EQ(scene.silhouetteFace, std::vector<bool>{c.front}) << c.name;
  }
}

TEST_F(Visibility, StartPositionShadesAndGreyLevels) {
  TRecordingWindow window(0);
  SetUpWindowCamera(window);
  ProjectAndClassify(window);
  const struct {
    int axis;
    double shade;
    uint32_t grey;
  } cases[] = {{0, 0.29918, 159}, {1, 0.95177, 224}, {2, -0.06803, 122}};
  for (const auto& c : cases) {
    const uint32_t j = EntryOfFacet7(c.axis);
    const double shade = FaceShade(7, j);
    EXPECT_NEAR(shade, c.shade, 1e-5) << "axis " << c.axis;
    EXPECT_EQ(FacetColour(7, shade), MakeColour(c.grey, c.grey, c.grey)) << "axis " << c.axis;
  }
}

TEST_F(Visibility, FacetColourScalesTheWeightsByBrightness) {
  EXPECT_EQ(FacetColour(1, 1.0), MakeColour(255, 0, 0));
  EXPECT_EQ(FacetColour(0, 0.0), MakeColour(57, 57, 57));
  EXPECT_EQ(FacetColour(7, -1.0), MakeColour(28, 28, 28));
  EXPECT_EQ(FacetColour(6, 0.5), MakeColour(0, 199, 199));  // 199.25
  EXPECT_EQ(FacetColour(5, -0.5), MakeColour(87, 0, 87));   // 87.75, truncated
  Setup(2);
  EXPECT_EQ(FacetColour(0, 0.0), MakeColour(129, 129, 129));  // 0.9 x 143.5
}

// Edges 0 (0 -> 1) and 1 (2 -> 3) apart, edge 2 (0 -> 4) sharing vertex 0 with edge 0.
void UseCrossingEdges() { UseLattice(5, {{0, 1}, {2, 3}, {0, 4}}); }

TEST_F(Visibility, CompareEdgeDepthAtTheCrossingOfTheImages) {
  struct Point {
    double x, y, z;
  };
  struct Case {
    const char* name;
    Point a0, a1, b0, b1;
    int expected;
  };
  const Case cases[] = {
      {"b behind a", {0, 0, -5}, {10, 0, -5}, {5, -5, -6}, {5, 5, -6}, 1},
      {"b in front of a", {0, 0, -6}, {10, 0, -6}, {5, -5, -5}, {5, 5, -5}, 2},
      {"same depth", {0, 0, -5}, {10, 0, -5}, {5, -5, -5}, {5, 5, -5}, 2},
      {"a sloping away, crossed near its far end",
       {0, 0, -9},
       {10, 0, -1},
       {2, -5, -4},
       {2, 5, -4},
       2},
      {"a sloping away, crossed near its near end",
       {0, 0, -9},
       {10, 0, -1},
       {8, -5, -4},
       {8, 5, -4},
       1},
      {"crossing at an end counts", {0, 0, -5}, {10, 0, -5}, {10, 0, -6}, {10, 5, -6}, 1},
      {"lines cross beyond the ends", {0, 0, -5}, {10, 0, -5}, {12, -5, -6}, {12, 5, -6}, 0},
      {"parallel", {0, 0, -5}, {10, 0, -5}, {0, 3, -6}, {10, 3, -6}, 0},
      {"collinear and overlapping", {0, 0, -5}, {10, 0, -5}, {5, 0, -6}, {15, 0, -6}, 0},
      {"a is a single pixel", {4, 0, -5}, {4, 0, -5}, {5, -5, -6}, {5, 5, -6}, 0},
      {"b is a single pixel", {0, 0, -5}, {10, 0, -5}, {5, 0, -6}, {5, 0, -6}, 0},
  };
  UseCrossingEdges();
  for (const Case& c : cases) {
    const Point* points[4] = {&c.a0, &c.a1, &c.b0, &c.b1};
    for (uint32_t v = 0; v < 4; ++v) {
      SetImage(v, points[v]->x, points[v]->y);
      SetSpace(v, points[v]->x, points[v]->y, points[v]->z);
    }
    EXPECT_EQ(CompareEdgeDepth(0, 1), c.expected) << c.name;
  }
}

TEST_F(Visibility, EdgesMeetingAtAVertexAreNotExchanged) {
  UseCrossingEdges();
  SetImage(0, 0, 0);
  SetSpace(0, 0, 0, -5);
  SetImage(1, 10, 0);
  SetSpace(1, 10, 0, -9);
  SetImage(4, 0, 10);
  SetSpace(4, 0, 10, -1);
  EXPECT_EQ(CompareEdgeDepth(0, 2), 2);
  EXPECT_EQ(CompareEdgeDepth(2, 0), 2);
}

TEST_F(Visibility, OrderEdgesMovesTheEdgeBehindAhead) {
  UseLattice(4, {{0, 1}, {2, 3}});
  SetImage(0, 0, 0);
  SetImage(1, 10, 0);
  SetImage(2, 5, -5);
  SetImage(3, 5, 5);
  SetSpace(0, 0, 0, -5);
  SetSpace(1, 10, 0, -5);
  SetSpace(2, 5, -5, -6);
  SetSpace(3, 5, 5, -6);
  OrderEdges();
  EXPECT_EQ(scene.edgeOrder, (std::vector<uint32_t>{1, 0}));
  // Now b is first and a lies in front of it: the order stays.
  OrderEdges();
  EXPECT_EQ(scene.edgeOrder, (std::vector<uint32_t>{1, 0}));

  for (uint32_t v : {2u, 3u}) scene.projected3d.V[v].At(2) = -4;
  OrderEdges();
  EXPECT_EQ(scene.edgeOrder, (std::vector<uint32_t>{0, 1}));
}

TEST_F(Visibility, OrderEdgesGoesOnWithTheExchangedEdge) {
  // A crosses in front of B, B in front of C; A and C are parallel and never compared usefully.
  UseLattice(6, {{0, 1}, {2, 3}, {4, 5}});
  const double points[6][3] = {{5, -5, -5}, {5, 5, -5},  {0, 0, -6},
                               {10, 0, -6}, {8, -5, -7}, {8, 5, -7}};
  for (uint32_t v = 0; v < 6; ++v) {
    SetImage(v, points[v][0], points[v][1]);
    SetSpace(v, points[v][0], points[v][1], points[v][2]);
  }
  OrderEdges();
  // After A and B are exchanged the pass compares B, not A, with C.
  EXPECT_EQ(scene.edgeOrder, (std::vector<uint32_t>{2, 1, 0}));
}

TEST_F(Visibility, FaceSeenEdgeOnFacesTheCameraFromBothFacets) {
  // 2-face 0 is a square shared by facets 0 and 1 with opposite signs.
  UseLattice(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{0, 1, 2, 3}}, {{{0, 1}}, {{0, -1}}});
  // Off the line of sight exactly one of the two facets sees its front.
  SetSpace(0, 1, -1, -4);
  SetSpace(1, 1, 1, -4);
  SetSpace(2, 1, 1, -6);
  SetSpace(3, 1, -1, -6);
  EXPECT_NE(IsFaceVisible(0, 0), IsFaceVisible(1, 0));
  // In a plane through the camera both do.
  for (uint32_t v = 0; v < 4; ++v) scene.projected3d.V[v].At(0) = 0;
  EXPECT_TRUE(IsFaceVisible(0, 0));
  EXPECT_TRUE(IsFaceVisible(1, 0));
}

TEST_F(Visibility, ShadeIsTheClampedCosineAndZeroWithoutArea) {
  UseLattice(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{0, 1, 2, 3}}, {{{0, 1}}});
  for (uint32_t v = 0; v < 4; ++v) SetSpace(v, 1, 2, -5);
  EXPECT_EQ(FaceShade(0, 0), 0.0);
  // The same square facing the light head on is fully lit, and turned around fully dark.
  scene.lightDir = Vector3(0, 0, 1);
  SetSpace(0, 0, 0, -5);
  SetSpace(1, 1, 0, -5);
  SetSpace(2, 1, 1, -5);
  SetSpace(3, 0, 1, -5);
  const double shade = FaceShade(0, 0);
  EXPECT_DOUBLE_EQ(std::fabs(shade), 1.0);
  model.FL_[3][0].boundary[0].sign = -1;
  EXPECT_DOUBLE_EQ(FaceShade(0, 0), -shade);
  // The result stays a cosine even against a light vector longer than 1.
  scene.lightDir = Vector3(0, 0, 5);
  EXPECT_EQ(FaceShade(0, 0), -shade);
  model.FL_[3][0].boundary[0].sign = 1;
  EXPECT_EQ(FaceShade(0, 0), shade);
}

// Runs at the normal exit of a dying child, so the parent can see the flag from the log.
void LogHaltFlag() { AppendDebugLog(haltAnimation ? "halted" : "running"); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// These stops end the process through the normal exit path without setting the halt flag.
TEST_F(Visibility, EmptyFaceListStopsWithItsLogLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    int k;
    const char* line;
  } cases[] = {{1, "H has no edges"}, {2, "H has no 2-faces"}, {3, "P has no 3-faces"}};
  for (const auto& c : cases) {
    std::remove(platform.logPath.c_str());
    EXPECT_EXIT(
        {
          haltAnimation = false;
          std::atexit(LogHaltFlag);
          model.faceLists[c.k].clear();
          ClassifyFaces();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(platform.logPath), std::string(c.line) + "\nrunning\n") << c.k;
  }
}

}  // namespace
