#include "scene/FacetHues.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/Scene.h"

static_assert(sizeof(TScene::facetRed) / sizeof(double) == facetHueCount, "a colour table entry for every colour");

namespace {

// Red, green and blue of each family's colours, brightest first.
constexpr double familyColours[familyCount][familyHueCount][3] = {
    {{1.0, 0.35, 0.2}, {1.0, 0.65, 0.1}, {0.95, 0.85, 0.25}, {0.85, 0.25, 0.4}, {1.0, 0.55, 0.45}, {0.75, 0.4, 0.1}},
    {{0.25, 0.5, 1.0}, {0.3, 0.85, 1.0}, {0.45, 0.35, 0.95}, {0.15, 0.65, 0.75}, {0.6, 0.7, 1.0}, {0.2, 0.3, 0.75}},
    {{0.3, 0.85, 0.3}, {0.65, 0.95, 0.35}, {0.15, 0.6, 0.4}, {0.5, 0.75, 0.15}, {0.55, 0.95, 0.65}, {0.25, 0.5, 0.2}},
    {{0.8, 0.4, 0.9}, {0.95, 0.6, 0.85}, {0.6, 0.3, 0.75}, {0.9, 0.8, 0.95}, {0.7, 0.5, 0.65}, {0.5, 0.4, 0.9}},
};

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

// Each facet's kind, by the sides of its 2-faces: the kinds with more faces first, so a shape's
// largest cells take the first family.
std::vector<uint32_t> FacetKinds(uint32_t& kindCount) {
  using TSignature = std::vector<uint32_t>;  // the 2-faces' side counts, in increasing order
  const uint32_t C = NumFaces(model, 3);
  std::vector<TSignature> signatures(C);
  std::map<TSignature, uint32_t> kinds;
  for (uint32_t c = 0; c < C; ++c) {
    for (const TIncidence& entry : model.FL_[3][c].boundary) signatures[c].push_back(NumFacets(*entry.face));
    std::sort(signatures[c].begin(), signatures[c].end());
    kinds.emplace(signatures[c], 0);
  }
  std::vector<TSignature> order;
  for (const auto& kind : kinds) order.push_back(kind.first);
  std::stable_sort(order.begin(), order.end(), [](const TSignature& a, const TSignature& b) { return a.size() > b.size(); });
  for (uint32_t k = 0; k < order.size(); ++k) kinds[order[k]] = k;
  std::vector<uint32_t> kind(C);
  for (uint32_t c = 0; c < C; ++c) kind[c] = kinds[signatures[c]];
  kindCount = static_cast<uint32_t>(order.size());
  return kind;
}

}  // namespace

void SetFamilyColours() {
  for (uint32_t f = 0; f < familyCount; ++f) {
    for (uint32_t i = 0; i < familyHueCount; ++i) {
      const uint32_t h = seedHueCount + f * familyHueCount + i;
      scene.facetRed[h] = familyColours[f][i][0];
      scene.facetGreen[h] = familyColours[f][i][1];
      scene.facetBlue[h] = familyColours[f][i][2];
    }
  }
}

void ChooseFacetHues() {
  const uint32_t C = NumFaces(model, 3);
  std::vector<uint8_t>& hue = scene.facetHue;
  hue.assign(C, 0);
  if (C <= seedHueCount) {
    for (uint32_t c = 0; c < C; ++c) hue[c] = static_cast<uint8_t>(c);
    return;
  }
  uint32_t kindCount = 0;
  const std::vector<uint32_t> kind = FacetKinds(kindCount);
  // The colours a facet may take: the first and the count.
  const auto firstHue = [&](uint32_t c) {
    return kindCount == 1 ? 0 : seedHueCount + (kind[c] % familyCount) * familyHueCount;
  };
  const uint32_t hueCount = kindCount == 1 ? seedHueCount : familyHueCount;
  const std::vector<std::vector<uint32_t>> neighbours = FacetNeighbours();
  std::array<uint32_t, facetHueCount> uses{};
  std::vector<bool> coloured(C, false);
  std::vector<std::array<bool, facetHueCount>> taken(C);  // the colours a facet's neighbours have
  std::vector<uint32_t> saturation(C, 0);                  // how many of its own colours
  for (uint32_t done = 0; done < C; ++done) {
    // Next the facet whose neighbours leave it the fewest colours (the first such by number):
    // the hardest ones are coloured while there is still a choice.
    uint32_t c = C;
    for (uint32_t f = 0; f < C; ++f) {
      if (!coloured[f] && (c == C || saturation[f] > saturation[c])) c = f;
    }
    const uint32_t first = firstHue(c), end = first + hueCount;
    uint32_t best = end;
    for (uint32_t h = first; h < end; ++h) {
      if (!taken[c][h] && (best == end || uses[h] < uses[best])) best = h;
    }
    // Every colour next door already: the least used of all, so the clash is one of few.
    if (best == end) {
      best = first;
      for (uint32_t h = first + 1; h < end; ++h) {
        if (uses[h] < uses[best]) best = h;
      }
    }
    hue[c] = static_cast<uint8_t>(best);
    ++uses[best];
    coloured[c] = true;
    for (uint32_t n : neighbours[c]) {
      if (!taken[n][best]) {
        taken[n][best] = true;
        const uint32_t own = firstHue(n);
        if (best >= own && best < own + hueCount) ++saturation[n];
      }
    }
  }
}
