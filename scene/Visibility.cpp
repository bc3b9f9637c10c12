#include "scene/Visibility.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "linalg/Matrix.h"
#include "polytope/Polytope.h"
#include "scene/Pens.h"
#include "scene/Scene.h"

namespace {

[[noreturn]] void StopWithoutFaces(const char* text) {
  AppendDebugLog(text);
  std::exit(0);
}

void ClearFlags() {
  const uint32_t E = NumFaces(model, 1);
  if (E == 0) StopWithoutFaces("H has no edges");
  for (uint32_t e = 0; e < E; ++e) {
    scene.edgePen[e] = 0;
    scene.silhouetteEdge[e] = false;
    scene.visibleEdge[e] = false;
  }
  const uint32_t F = NumFaces(model, 2);
  if (F == 0) StopWithoutFaces("H has no 2-faces");
  for (uint32_t f = 0; f < F; ++f) {
    scene.silhouetteFace[f] = false;
    scene.visibleFace[f] = false;
  }
  if (NumFaces(model, 3) == 0) StopWithoutFaces("P has no 3-faces");
}

void FindFrontFacets() {
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    const TMatrix n = scene.rotation4d * model.centroids[c];
    const TMatrix& p = scene.rotated4d.V[facets[c].anchor];
    // Written as a comparison that is false for a NaN.
    scene.frontFacet[c] = Dot(n, scene.eye4d - p) >= 0.0;
    if (!scene.frontFacet[c]) continue;
    for (const TIncidence& entry : facets[c].boundary) {
      const uint32_t f = FaceIndex(model, 2, *entry.face);
      scene.silhouetteFace[f] = !scene.silhouetteFace[f];
    }
  }
}

void FindVisibleFaces() {
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    if (!scene.frontFacet[c]) continue;
    const TFace& facet = facets[c];
    for (uint32_t j = 0; j < NumFacets(facet); ++j) {
      const TFace& face = BoundaryFace(facet, j);
      const uint32_t f = FaceIndex(model, 2, face);
      if (!scene.silhouetteFace[f]) continue;
      scene.visibleFace[f] = IsFaceVisible(c, j);
      for (const TIncidence& entry : face.boundary) {
        const uint32_t e = FaceIndex(model, 1, *entry.face);
        scene.silhouetteEdge[e] = true;
        if (scene.visibleFace[f]) scene.visibleEdge[e] = true;
      }
    }
  }
}

void ChoosePens() {
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    for (const TIncidence& faceEntry : facets[c].boundary) {
      for (const TIncidence& edgeEntry : faceEntry.face->boundary) {
        const uint32_t e = FaceIndex(model, 1, *edgeEntry.face);
        TPenHandle& pen = scene.edgePen[e];
        if (scene.visibleEdge[e]) {
          pen = penVisible;
        } else if (scene.silhouetteEdge[e]) {
          pen = penHidden;
        } else if (scene.frontFacet[c]) {
          pen = penFront;
        } else if (pen == 0) {
          pen = penBack;
        }
      }
    }
  }
}

}  // namespace

void ClassifyFaces() {
  ClearFlags();
  FindFrontFacets();
  FindVisibleFaces();
  ChoosePens();
}

bool IsFaceVisible(uint32_t c, uint32_t j) {
  const TIncidence& entry = model.FL_[3][c].boundary[j];
  const TMatrix N = FaceAreaVector(scene.projected3d, *entry.face);
  const TMatrix& P = scene.projected3d.V[entry.face->anchor];
  return Dot(N, P) * entry.sign <= 0.0;
}

double FaceShade(uint32_t c, uint32_t j) {
  const TIncidence& entry = model.FL_[3][c].boundary[j];
  TMatrix N = FaceAreaVector(scene.projected3d, *entry.face) * static_cast<double>(entry.sign);
  const double L = std::sqrt(SquaredNorm(N));
  if (L != 0.0) N *= 1.0 / L;
  double d = Dot(N, scene.lightDir);
  if (d < -1.0) d = -1.0;
  if (d > 1.0) d = 1.0;
  return d;
}

TColour FacetColour(uint32_t c, double shade) {
  const double I = (shade + 1.0) * 111.5 + 32.0;
  const auto red = static_cast<uint32_t>(static_cast<int32_t>(scene.facetRed[c] * I));
  const auto green = static_cast<uint32_t>(static_cast<int32_t>(scene.facetGreen[c] * I));
  const auto blue = static_cast<uint32_t>(static_cast<int32_t>(scene.facetBlue[c] * I));
  return red + 256u * green + 65536u * blue;
}

int CompareEdgeDepth(uint32_t a, uint32_t b) {
  const TFaceList& edges = model.FL_[1];
  const uint32_t a0 = BoundaryFace(edges[a], 0).anchor, a1 = BoundaryFace(edges[a], 1).anchor;
  const uint32_t b0 = BoundaryFace(edges[b], 0).anchor, b1 = BoundaryFace(edges[b], 1).anchor;
  // This runs for every pair of edges on every tick, so it works on the coordinates one by one
  // instead of making vector temporaries.
  const std::vector<TMatrix>& image = scene.projected2d.V;
  const double A0x = image[a0].At(0), A0y = image[a0].At(1);
  const double B0x = image[b0].At(0), B0y = image[b0].At(1);
  const double dAx = image[a1].At(0) - A0x, dAy = image[a1].At(1) - A0y;
  const double dBx = image[b1].At(0) - B0x, dBy = image[b1].At(1) - B0y;
  if (dAx * dAx + dAy * dAy <= 0.0 || dBx * dBx + dBy * dBy <= 0.0) return 0;

  const double d0x = B0x - A0x, d0y = B0y - A0y;
  const double K = dBx * dAy - dBy * dAx;
  if (K == 0.0) return 0;
  const double s = (d0y * dBx - d0x * dBy) / K;
  const double t = (d0y * dAx - d0x * dAy) / K;
  if (s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0) return 0;

  // Depth of each edge at the crossing: only z of the interpolated camera-space points counts.
  const std::vector<TMatrix>& space = scene.projected3d.V;
  const double PAz = (1.0 - s) * space[a0].At(2) + s * space[a1].At(2);
  const double PBz = (1.0 - t) * space[b0].At(2) + t * space[b1].At(2);
  return PBz < PAz ? 1 : 2;
}

void OrderEdges() {
  std::vector<uint32_t>& order = scene.edgeOrder;
  const size_t E = order.size();
  for (size_t i = 0; i < E; ++i) {
    for (size_t j = i + 1; j < E; ++j) {
      if (CompareEdgeDepth(order[i], order[j]) == 1) std::swap(order[i], order[j]);
    }
  }
}
