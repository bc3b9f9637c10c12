#include "scene/FacetHues.h"

#include <array>
#include <cstdint>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/Scene.h"

namespace {

constexpr uint32_t hueCount = 8;

// The facets on either side of each 2-face.
std::vector<std::vector<uint32_t>> FacetNeighbours() {
  const uint32_t C = NumFaces(model, 3);
  std::vector<std::vector<uint32_t>> onFace(NumFaces(model, 2));
  for (uint32_t c = 0; c < C; ++c) {
    for (const TIncidence& entry : model.FL_[3][c].boundary) onFace[FaceIndex(model, 2, *entry.face)].push_back(c);
  }
  std::vector<std::vector<uint32_t>> neighbours(C);
  for (const std::vector<uint32_t>& pair : onFace) {
    for (uint32_t a : pair) {
      for (uint32_t b : pair) {
        if (a != b) neighbours[a].push_back(b);
      }
    }
  }
  return neighbours;
}

}  // namespace

void ChooseFacetHues() {
  const uint32_t C = NumFaces(model, 3);
  std::vector<uint8_t>& hue = scene.facetHue;
  hue.assign(C, 0);
  if (C <= hueCount) {
    for (uint32_t c = 0; c < C; ++c) hue[c] = static_cast<uint8_t>(c);
    return;
  }
  const std::vector<std::vector<uint32_t>> neighbours = FacetNeighbours();
  std::array<uint32_t, hueCount> uses{};
  std::vector<bool> coloured(C, false);
  std::vector<std::array<bool, hueCount>> taken(C);  // the colours a facet's neighbours have
  std::vector<uint32_t> saturation(C, 0);             // how many different ones
  for (uint32_t done = 0; done < C; ++done) {
    // Next the facet whose neighbours leave it the fewest colours (the first such by number):
    // the hardest ones are coloured while there is still a choice.
    uint32_t c = C;
    for (uint32_t f = 0; f < C; ++f) {
      if (!coloured[f] && (c == C || saturation[f] > saturation[c])) c = f;
    }
    uint32_t best = hueCount;
    for (uint32_t h = 0; h < hueCount; ++h) {
      if (!taken[c][h] && (best == hueCount || uses[h] < uses[best])) best = h;
    }
    // Every colour next door already: the least used of all, so the clash is one of few.
    if (best == hueCount) {
      best = 0;
      for (uint32_t h = 1; h < hueCount; ++h) {
        if (uses[h] < uses[best]) best = h;
      }
    }
    hue[c] = static_cast<uint8_t>(best);
    ++uses[best];
    coloured[c] = true;
    for (uint32_t n : neighbours[c]) {
      if (!taken[n][best]) {
        taken[n][best] = true;
        ++saturation[n];
      }
    }
  }
}
