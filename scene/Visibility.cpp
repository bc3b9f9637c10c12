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
    scene.edgePen[e] = penNone;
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
        TPen& pen = scene.edgePen[e];
        if (scene.visibleEdge[e]) {
          pen = penVisible;
        } else if (scene.silhouetteEdge[e]) {
          pen = penHidden;
        } else if (scene.frontFacet[c]) {
          pen = penFront;
        } else if (pen == penNone) {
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
  const uint32_t h = scene.facetHue.at(c);
  const auto red = static_cast<uint32_t>(static_cast<int32_t>(scene.facetRed[h] * I));
  const auto green = static_cast<uint32_t>(static_cast<int32_t>(scene.facetGreen[h] * I));
  const auto blue = static_cast<uint32_t>(static_cast<int32_t>(scene.facetBlue[h] * I));
  return red + 256u * green + 65536u * blue;
}
