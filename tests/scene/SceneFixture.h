#pragma once
// Shared fixtures of the scene tests: a platform that records quit requests and beeps and plays
// a fixed random sequence, a surface that records every drawing call, a window over it, and a
// small hand-made lattice for cases the real shapes do not show.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "linalg/Matrix.h"
#include "platform/Platform.h"
#include "scene/WindowRecord.h"
#include "scene/Surface.h"

class TRecordingPlatform final : public TPlatformServices {
 public:
  void PostQuit(int exitCode) override { quits.push_back(exitCode); }
  void Beep(TBeep kind) override { beeps.push_back(kind); }
  void SeedRandom(unsigned seed) override {
    seeds.push_back(seed);
    state = seed;
  }
  // Scripted values first, then a fixed linear congruential sequence.
  int Random15() override;
  std::string DebugLogPath() override { return logPath; }

  std::vector<int> quits;
  std::vector<TBeep> beeps;
  std::vector<unsigned> seeds;
  std::deque<int> script;
  int draws = 0;
  std::string logPath;

 private:
  unsigned state = 1;
};

// Every call as text, e.g. "Erase(9,4,31,21)", "Line(2,10,20,30,5)" (the pen's value first),
// "Face(7a7a7a,1,2 3,4 5,6 7,8)".
class TRecordingSurface final : public TSurface {
 public:
  void EraseLastFrame(const TTileMask& drawn, const TIntRect& box) override;
  void Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) override;
  void Face(TColour colour, const TDevicePoint* points, int count) override;
  // "Styled(width,from,to,x0,y0,x1,y1)" with the ramp's positions rounded; "Translucent(...)" as
  // Face with the opacity after the colour.
  void StyledLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) override;
  void TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) override;

  std::vector<std::string> calls;
};

std::string Call(const char* format, ...);

// A window whose frames go to a recording surface, or nowhere when drawing is off.
class TRecordingWindow final : public TSaverWindow {
 public:
  explicit TRecordingWindow(int32_t monitorIndex, TIntRect client = {0, 0, 800, 600},
                            bool draws = true);
  TIntRect QueryClientRect() const override { return client; }
  TSurface* BeginFrame() override;
  void EndFrame(const TTileMask& changed) override;
  void Wake() override { ++wakes; }

  TIntRect client;
  bool draws;
  TRecordingSurface surface;
  int frames = 0;  // frames begun
  int invalidations = 0;
  int wakes = 0;
  std::vector<TIntRect> changedRects;  // what the last frame invalidated
};

// Replaces the model's lattice with a small one: the given edges (tail, head) over `vertices`
// vertices, 2-faces as lists of edge numbers (signs +1) and facets as lists of (2-face, sign).
// The scene's per-face lists and copies are sized to it; the next SetupScene undoes it.
void UseLattice(uint32_t vertices, const std::vector<std::array<uint32_t, 2>>& edges,
                const std::vector<std::vector<uint32_t>>& faces = {},
                const std::vector<std::vector<std::pair<uint32_t, int>>>& facets = {});

// Fits the scene to the model a builder has just made in place of the shape SetupScene built:
// the per-face lists, copies and index tables and the facets' hues. The next SetupScene undoes it.
void UseBuiltModel();

// Shapes for the general builder, within reach of the 4D eye: a Hypercube of half edge 0.6
// centred at (1, 0.3, 0, 0.5), so the origin lies outside it, and a prism of a prism over a
// scalene triangle moved by shift.
std::vector<TMatrix> OffCentreHypercube();
std::vector<TMatrix> ScalenePrismPrism(const TMatrix& shift);

// Installs the recording platform and empties windowList around each test.
// The number of the shape whose word is word; -1 for none.
int32_t ShapeByWord(const char* word);

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets the settings fields and runs SetupScene.
  void Setup(int shape, bool opaque = true, bool rotate3d = false, double speed = 1.0);
  // Runs projection and classification for the window's camera, as a tick does.
  void ProjectAndClassify(TSaverWindow& window);

  TRecordingPlatform platform;
};

// Window pixels and camera-space points of vertex v.
void SetImage(uint32_t v, double x, double y);
void SetSpace(uint32_t v, double x, double y, double z);
// Vertex number of the Hypercube vertex with the given signs of x, y, z and w.
uint32_t HypercubeVertex(int x, int y, int z, int w);
