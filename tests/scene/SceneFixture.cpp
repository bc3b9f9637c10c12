/*
 * Records what the scene code asks of its platform, surfaces and windows, and puts the global
 * scene and model into known states for tests. Drawing calls become strings built by Call, so
 * tests compare text instead of pixels. UseLattice and UseBuiltModel both go through
 * SizeSceneToModel, which takes its sizes from the model's face lists and so must run after they
 * are filled. SceneTest installs its platform before the first SetupScene and removes it in
 * TearDown.
 */
#include "SceneFixture.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>

#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/FacetHues.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTable.h"
#include "scene/Visibility.h"

// Counts scripted and generated draws alike, but a scripted value is returned unmasked and leaves
// state alone, so the generated sequence starts where it would have without the script.
int TRecordingPlatform::Random15() {
  ++draws;
  if (!script.empty()) {
    const int value = script.front();
    script.pop_front();
    return value;
  }
  state = state * 214013u + 2531011u;
  // Bits 16 to 30 give 0 to 32767. From the initial state 1 the first step makes 2745024, and the
  // draw is 41.
  return static_cast<int>((state >> 16) & 0x7FFF);
}

std::string Call(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Text beyond 511 characters is cut off, so callers with lists of unknown length format one item
  // per call and join the pieces in a std::string.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

void TRecordingSurface::EraseLastFrame(const TTileMask&, const TIntRect& box) {
  calls.push_back(Call("Erase(%d,%d,%d,%d)", box.left, box.top, box.right, box.bottom));
}

void TRecordingSurface::Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) {
  calls.push_back(Call("Line(%d,%d,%d,%d,%d)", static_cast<int>(pen), a.x, a.y, b.x, b.y));
}

void TRecordingSurface::Face(TColour colour, const TDevicePoint* points, int count) {
  std::string text = Call("Face(%06x,", static_cast<unsigned>(colour));
  for (int i = 0; i < count; ++i) {
    // The first corner follows the prefix's comma directly; later ones bring their own leading
    // space.
    text += Call(i == 0 ? "%d,%d" : " %d,%d", points[i].x, points[i].y);
  }
  calls.push_back(text + ")");
}

void TRecordingSurface::StyledLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) {
  calls.push_back(Call("Styled(%d,%.0f,%.0f,%d,%d,%d,%d)", style.width, style.from, style.to, a.x, a.y, b.x, b.y));
}

void TRecordingSurface::TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) {
  std::string text = Call("Translucent(%06x,%d,", static_cast<unsigned>(colour), opacity);
  for (int i = 0; i < count; ++i) {
    text += Call(i == 0 ? "%d,%d" : " %d,%d", points[i].x, points[i].y);
  }
  calls.push_back(text + ")");
}

TRecordingWindow::TRecordingWindow(int32_t monitorIndex, TIntRect client, bool draws)
    : TSaverWindow(monitorIndex), client(client), draws(draws) {
  width = client.right - client.left;
  height = client.bottom - client.top;
}

TSurface* TRecordingWindow::BeginFrame() {
  // With drawing off the caller gets null and the frame is not counted.
  if (!draws) return nullptr;
  ++frames;
  return &surface;
}

void TRecordingWindow::EndFrame(const TTileMask& changed) {
  ++invalidations;
  // Replaced at each call, unlike the running count above, so only the last frame's rectangles
  // remain.
  changedRects = changed.Rects();
}

namespace {

// The scene's per-face lists, copies and index tables sized to the model's lattice.
void SizeSceneToModel() {
  const uint32_t E = NumFaces(model, 1), F = NumFaces(model, 2), C = NumFaces(model, 3);
  const uint32_t vertices = NumFaces(model, 0);
  scene.edgeOrder.resize(E);
  // The identity order: edge i stands at place i.
  for (uint32_t i = 0; i < E; ++i) scene.edgeOrder[i] = i;
  scene.edgePen.assign(E, penNone);
  scene.silhouetteEdge.assign(E, false);
  scene.visibleEdge.assign(E, false);
  scene.silhouetteFace.assign(F, false);
  scene.visibleFace.assign(F, false);
  scene.frontFacet.assign(C, false);
  scene.projected3d.V.assign(vertices, TMatrix(3, 1));
  scene.projected2d.V.assign(vertices, TMatrix(2, 1));
  IndexFaceLattice();
}

}  // namespace

void UseLattice(uint32_t vertices, const std::vector<std::array<uint32_t, 2>>& edges,
                const std::vector<std::vector<uint32_t>>& faces,
                const std::vector<std::vector<std::pair<uint32_t, int>>>& facets) {
  // Lower lists are sized before anything points into them.
  TFaceList* FL = model.faceLists;
  // The lattice ends at the facets, so the list above them stays empty.
  FL[4].clear();
  FL[3].assign(facets.size(), TFace());
  FL[2].assign(faces.size(), TFace());
  FL[1].assign(edges.size(), TFace());
  FL[0].assign(vertices, TFace());
  model.V.assign(vertices, TMatrix(4, 1));
  for (uint32_t v = 0; v < vertices; ++v) FL[0][v].anchor = v;
  for (size_t e = 0; e < edges.size(); ++e) {
    // The tail counts -1 and the head +1, so edge {0, 1} is vertex 1 minus vertex 0.
    FL[1][e].boundary = {{&FL[0][edges[e][0]], -1}, {&FL[0][edges[e][1]], +1}};
    FL[1][e].anchor = edges[e][0];
  }
  for (size_t f = 0; f < faces.size(); ++f) {
    for (uint32_t e : faces[f]) FL[2][f].boundary.push_back({&FL[1][e], +1});
    // Reads the first edge, so every face must list at least one, as every facet must list a
    // 2-face. Anchors are vertex numbers handed up the lists: a face starting with edge {4, 5} has
    // anchor 4, and so has a facet starting with that face.
    FL[2][f].anchor = FL[1][faces[f][0]].anchor;
  }
  for (size_t c = 0; c < facets.size(); ++c) {
    for (const auto& entry : facets[c])
      FL[3][c].boundary.push_back({&FL[2][entry.first], entry.second});
    FL[3][c].anchor = FL[2][facets[c][0].first].anchor;
  }
  SizeSceneToModel();
}

namespace {

// Every corner of the polygon in (x, y) with every corner of the rectangle of half sides a, b in
// (z, w), moved by shift.
std::vector<TMatrix> PolygonTimesRectangle(const std::vector<std::array<double, 2>>& polygon, double a, double b,
                                           const TMatrix& shift) {
  // The sign of w changes fastest, then z, then the polygon's corner, giving four vertices per
  // corner.
  std::vector<TMatrix> vertices;
  for (const auto& p : polygon) {
    for (double z : {-a, a}) {
      for (double w : {-b, b}) vertices.push_back(Vector4(p[0], p[1], z, w) + shift);
    }
  }
  return vertices;
}

}  // namespace

std::vector<TMatrix> OffCentreHypercube() {
  // Vertex 0 is (-0.6, -0.6, -0.6, -0.6) plus the shift, which is (0.4, -0.3, -0.6, -0.1).
  return PolygonTimesRectangle({{-0.6, -0.6}, {0.6, -0.6}, {0.6, 0.6}, {-0.6, 0.6}}, 0.6, 0.6,
                               Vector4(1.0, 0.3, 0, 0.5));
}

std::vector<TMatrix> ScalenePrismPrism(const TMatrix& shift) {
  return PolygonTimesRectangle({{-1.0, -0.6}, {1.4, -0.4}, {0.2, 1.3}}, 0.8, 0.5, shift);
}

void UseBuiltModel() {
  SizeSceneToModel();
  // UseLattice has no such step, so tests that need hues there set scene.facetHue themselves.
  ChooseFacetHues();
}

void SceneTest::SetUp() {
  platform.logPath = (std::filesystem::temp_directory_path() / "vornix-scene-test.txt").string();
  // Must come before Setup, because SetupScene seeds the random generator through the platform.
  SetPlatform(&platform);
  windowList.clear();
  // Every setting at its default, whatever a test before left (one process runs them all on Windows).
  static_cast<TVisualSettings&>(scene) = TVisualSettings{};
  scene.tumbleRatesGiven = false;
  scene.dragging = false;  // a drag a test left pressed
  Setup(0);
}

void SceneTest::TearDown() {
  windowList.clear();
  // The platform is a member of the fixture, which is destroyed after each test, so the global
  // pointer must not outlive it.
  SetPlatform(nullptr);
}

void SceneTest::Setup(int shape, bool opaque, bool rotate3d, double speed) {
  scene.shape = shape;
  scene.opaque = opaque;
  scene.rotate3d = rotate3d;
  scene.speed = speed;
  SetupScene();
}

// Each step reads what the one before wrote: 4D, 3D, window pixels, then classes. The results go
// into the shared scene, so they hold for the last window passed.
void SceneTest::ProjectAndClassify(TSaverWindow& window) {
  RotateVertices();
  ProjectTo3D(scene.projected3d, window.camera);
  ProjectToWindow(scene.projected2d, window.camera);
  ClassifyFaces();
}

void SetImage(uint32_t v, double x, double y) {
  TMatrix& p = scene.projected2d.V[v];
  p = TMatrix(2, 1);
  p.At(0) = x;
  p.At(1) = y;
}

void SetSpace(uint32_t v, double x, double y, double z) {
  TMatrix& p = scene.projected3d.V[v];
  p = TMatrix(3, 1);
  p.At(0) = x;
  p.At(1) = y;
  p.At(2) = z;
}

uint32_t HypercubeVertex(int x, int y, int z, int w) {
  // Signs (1, -1, 1, -1) give 1 + 4 = 5. Zero counts as negative.
  return (x > 0 ? 1u : 0u) | (y > 0 ? 2u : 0u) | (z > 0 ? 4u : 0u) | (w > 0 ? 8u : 0u);
}

int32_t ShapeByWord(const char* word) {
  for (int32_t shape = 0; shape < shapeCount; ++shape) {
    if (std::string(shapeTable[shape].word) == word) return shape;
  }
  return -1;
}
