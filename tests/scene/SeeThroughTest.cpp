// Faces seen through: drawn from the farthest to the nearest, each in the hue of the facet turned
// to the 4D eye, at an opacity that falls with the number of faces between two clamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "scene/Drawing.h"
#include "scene/Scene.h"
#include "scene/SeeThrough.h"
#include "scene/Visibility.h"

namespace {

using SeeThrough = SceneTest;

// Two squares, vertices 0-3 at x 100-110 and 4-7 at x 200-210, each the one face of its facet.
void TwoSquares(double depth0, double depth1) {
  UseLattice(8, {{0, 1}, {1, 3}, {2, 3}, {0, 2}, {4, 5}, {5, 7}, {6, 7}, {4, 6}}, {{0, 1, 2, 3}, {4, 5, 6, 7}},
             {{{0, 1}}, {{1, 1}}});
  for (uint32_t v = 0; v < 8; ++v) {
    SetImage(v, (v < 4 ? 100 : 200) + 10 * (v & 1), 100 + 10 * ((v >> 1) & 1));
    SetSpace(v, v & 1, (v >> 1) & 1, v < 4 ? depth0 : depth1);
  }
  scene.frontFacet = {true, true};
}

// The x of the first corner of each face drawn, in the order drawn.
std::vector<int> DrawnFaces(const TRecordingWindow& window) {
  std::vector<int> xs;
  for (const std::string& call : window.surface.calls) {
    const size_t comma = call.find(',');
    EXPECT_EQ(call.rfind("Translucent(", 0), 0u) << call;
    xs.push_back(std::stoi(call.substr(call.find(',', comma + 1) + 1)));
  }
  return xs;
}

}  // namespace

TEST_F(SeeThrough, TheFartherFaceIsDrawnFirstWhateverItsNumber) {
  const struct {
    double depth0, depth1;
    std::vector<int> order;
  } cases[] = {{-3, -8, {200, 100}}, {-8, -3, {100, 200}}};
  for (const auto& c : cases) {
    TwoSquares(c.depth0, c.depth1);
    TRecordingWindow window(0);
    SetUpWindowCamera(window);
    DrawSeeThroughFaces(window.surface, window);
    EXPECT_EQ(DrawnFaces(window), c.order) << c.depth0 << " " << c.depth1;
  }
}

// A face between two facets takes the hue of the one turned to the eye, whichever is listed first;
// between two back facets (or two front ones), the first listed.
TEST_F(SeeThrough, AFaceBetweenAFrontAndABackFacetTakesTheFrontOnesHue) {
  const struct {
    std::vector<bool> front;
    uint32_t hueOf;
  } cases[] = {{{false, true}, 1}, {{true, false}, 0}, {{false, false}, 0}, {{true, true}, 0}};
  for (const auto& c : cases) {
    UseLattice(4, {{0, 1}, {1, 3}, {2, 3}, {0, 2}}, {{0, 1, 2, 3}}, {{{0, 1}}, {{0, 1}}});
    for (uint32_t v = 0; v < 4; ++v) {
      SetImage(v, 100 + 10 * (v & 1), 100 + 10 * ((v >> 1) & 1));
      SetSpace(v, v & 1, (v >> 1) & 1, -5);
    }
    scene.frontFacet = c.front;
    scene.facetHue = {1, 4};  // red and blue
    TRecordingWindow window(0);
    SetUpWindowCamera(window);
    DrawSeeThroughFaces(window.surface, window);
    ASSERT_EQ(window.surface.calls.size(), 1u);
    const std::string& call = window.surface.calls[0];
    const auto colour = static_cast<TColour>(std::stoul(call.substr(12, 6), nullptr, 16));
    // Red in the low byte, blue in the third.
    const bool red = (colour & 0xFF) != 0 && (colour >> 16) == 0;
    EXPECT_EQ(red, c.hueOf == 0) << call;
  }
}

TEST(SeeThroughOpacity, FallsWithTheFacesBetweenItsClamps) {
  const struct {
    uint32_t faces;
    int32_t opacity;  // of 256
  } cases[] = {
      {0, 115},    {1, 115},    {24, 115},  {44, 115},  // 0.45, the upper clamp
      {45, 114},   {96, 78},    {400, 38},  {900, 26},  // 3 / sqrt(faces)
      {1200, 26},  {2000, 26},                          // 0.10, the lower clamp (the 600-cell, 1200 faces)
  };
  for (const auto& c : cases) EXPECT_EQ(SeeThroughOpacity(c.faces), c.opacity) << c.faces;
}
