#include "scene/SeeThrough.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/DepthColours.h"
#include "scene/FaceCorners.h"
#include "scene/Drawing.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

// A face drawn for one of the two facets it bounds, the one turned towards the 4D eye where
// there is one; it takes that facet's hue.
using TSeenFace = TScene::TFaceWork::TSeenFace;

double CentreDepth(uint32_t f) {
  return FaceCornerMean(f, [](uint32_t v) { return scene.projected3d.V[v].At(2); });
}

}  // namespace

int32_t SeeThroughOpacity(uint32_t faces) {
  const double share = std::clamp(3.0 / std::sqrt(std::max(faces, 1u)), 0.10, 0.45);
  return static_cast<int32_t>(std::lround(share * 256.0));
}

void DrawSeeThroughFaces(TSurface& surface, TSaverWindow& window) {
  const TFaceList& facets = model.FL_[3];
  const uint32_t F = NumFaces(model, 2);
  std::vector<TSeenFace>& seen = scene.faceWork.seen;
  std::vector<uint32_t>& order = scene.faceWork.order;
  seen.assign(F, TSeenFace{});
  for (uint32_t c = 0; c < facets.size(); ++c) {
    for (uint32_t j = 0; j < NumFacets(facets[c]); ++j) {
      TSeenFace& face = seen[FaceIndex(model, 2, BoundaryFace(facets[c], j))];
      if (face.given && !(scene.frontFacet[c] && !scene.frontFacet[face.facet])) continue;
      face.facet = c;
      face.entry = j;
      face.given = true;
    }
  }
  order.clear();
  for (uint32_t f = 0; f < F; ++f) {
    if (!seen[f].given) continue;
    // A point at the eye's own depth has none (NaN): it goes first, so that the order stays one.
    const double depth = CentreDepth(f);
    seen[f].depth = depth == depth ? depth : -std::numeric_limits<double>::infinity();
    order.push_back(f);
  }
  std::stable_sort(order.begin(), order.end(), [&seen](uint32_t a, uint32_t b) { return seen[a].depth < seen[b].depth; });

  const int32_t opacity = SeeThroughOpacity(F);
  for (const uint32_t f : order) {
    const TSeenFace& face = seen[f];
    // Lit on the side the camera sees.
    double shade = FaceShade(face.facet, face.entry);
    if (!IsFaceVisible(face.facet, face.entry)) shade = -shade;
    const TColour colour = scene.depthColours ? DepthFaceColour(f, shade) : FacetColour(face.facet, shade);
    DrawFaceQuad(surface, window, f, colour, opacity);
  }
}
