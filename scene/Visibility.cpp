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
  const auto red = static_cast<uint32_t>(static_cast<int32_t>(scene.facetRed[c] * I));
  const auto green = static_cast<uint32_t>(static_cast<int32_t>(scene.facetGreen[c] * I));
  const auto blue = static_cast<uint32_t>(static_cast<int32_t>(scene.facetBlue[c] * I));
  return red + 256u * green + 65536u * blue;
}

namespace {

// An edge's window image (first end and the step to the other) and the camera-space depths of
// its ends, as the comparison of two edges reads them.
struct TEdgeImage {
  double x0, y0, dx, dy;
  double z0, z1;
};

TEdgeImage EdgeImage(uint32_t e) {
  const TFace& edge = model.FL_[1][e];
  const uint32_t v0 = BoundaryFace(edge, 0).anchor, v1 = BoundaryFace(edge, 1).anchor;
  const std::vector<TMatrix>& image = scene.projected2d.V;
  const std::vector<TMatrix>& space = scene.projected3d.V;
  TEdgeImage m;
  m.x0 = image[v0].At(0);
  m.y0 = image[v0].At(1);
  m.dx = image[v1].At(0) - m.x0;
  m.dy = image[v1].At(1) - m.y0;
  m.z0 = space[v0].At(2);
  m.z1 = space[v1].At(2);
  return m;
}

int CompareEdgeImages(const TEdgeImage& A, const TEdgeImage& B) {
  if (A.dx * A.dx + A.dy * A.dy <= 0.0 || B.dx * B.dx + B.dy * B.dy <= 0.0) return 0;
  const double d0x = B.x0 - A.x0, d0y = B.y0 - A.y0;
  const double K = B.dx * A.dy - B.dy * A.dx;
  if (K == 0.0) return 0;
  const double s = (d0y * B.dx - d0x * B.dy) / K;
  const double t = (d0y * A.dx - d0x * A.dy) / K;
  if (s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0) return 0;
  // Depth of each edge at the crossing: only z of the interpolated camera-space points counts.
  const double PAz = (1.0 - s) * A.z0 + s * A.z1;
  const double PBz = (1.0 - t) * B.z0 + t * B.z1;
  return PBz < PAz ? 1 : 2;
}

std::vector<TEdgeImage> edgeImages;  // by edge index, made again by each OrderEdges

}  // namespace

int CompareEdgeDepth(uint32_t a, uint32_t b) { return CompareEdgeImages(EdgeImage(a), EdgeImage(b)); }

// Every pair of edges is compared on every tick: each edge's image is read once for all of them.
void OrderEdges() {
  const size_t edgeCount = model.FL_[1].size();
  edgeImages.resize(edgeCount);
  for (uint32_t e = 0; e < edgeCount; ++e) edgeImages[e] = EdgeImage(e);
  std::vector<uint32_t>& order = scene.edgeOrder;
  const size_t E = order.size();
  for (size_t i = 0; i < E; ++i) {
    for (size_t j = i + 1; j < E; ++j) {
      if (CompareEdgeImages(edgeImages[order[i]], edgeImages[order[j]]) == 1) std::swap(order[i], order[j]);
    }
  }
}
