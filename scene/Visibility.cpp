#include "scene/Visibility.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "linalg/Matrix.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "scene/Pens.h"
#include "scene/Scene.h"

namespace {

// The lattice's links as indices, read on every tick: the 2-faces of each facet and the edges of
// each 2-face, in boundary order, of facet c at facetFaces[facetStart[c]] onwards and of 2-face f
// at faceEdges[faceStart[f]] onwards.
struct TFaceIndexTables {
  std::vector<uint32_t> facetStart, facetFaces, faceStart, faceEdges;
};
TFaceIndexTables tables;

// Lists of the next lower faces of every face of dimension k, as indices, into start and entries.
void IndexBoundaries(uint32_t k, std::vector<uint32_t>& start, std::vector<uint32_t>& entries) {
  // start gets one entry more than there are faces, so face i owns entries start[i] up to start[i
  // + 1]. Two faces with 6 boundary entries each give 0, 6, 12.
  const TFaceList& faces = model.FL_[k];
  start.assign(1, 0);
  entries.clear();
  for (const TFace& face : faces) {
    for (const TIncidence& entry : face.boundary) entries.push_back(FaceIndex(model, k - 1, *entry.face));
    start.push_back(static_cast<uint32_t>(entries.size()));
  }
}

[[noreturn]] void StopWithoutFaces(const char* text) {
  AppendDebugLog(text);
  std::exit(0);
}

// The silhouette flags must start false, because FindFrontFacets toggles them. frontFacet needs no
// clearing, as it is rewritten for each facet.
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

// Dot(rotation * normal, eye - p) for 4-vectors, in the order of the matrix product and the dot
// product, so to the same bits, without the two matrices those make on every facet of every tick.
double FacingInFourD(const TMatrix& rotation, const TMatrix& normal, const TMatrix& eye, const TMatrix& p) {
  const bool fourD = rotation.Rows() == 4 && rotation.Cols() == 4 && normal.Size() == 4 && normal.Cols() == 1 &&
                     eye.Size() == 4 && p.Size() == 4;
  // Operands of other sizes take the general matrix route, since the loops below read exactly 16
  // and 4 values.
  if (!fourD) return Dot(rotation * normal, eye - p);
  const double *r = rotation.Data(), *m = normal.Data(), *e = eye.Data(), *q = p.Data();
  double sum = 0.0;
  for (uint32_t i = 0; i < 4; ++i) {
    double n = 0.0;
    for (uint32_t k = 0; k < 4; ++k) n += r[i * 4 + k] * m[k];
    // Adding in another order could change the rounding, and so the sign for a facet seen almost
    // edge-on.
    sum += n * (e[i] - q[i]);
  }
  return sum;
}

void FindFrontFacets() {
  static const TMatrix parallelEye = Vector4(0, 0, 0, 1), parallelOrigin = Vector4(0, 0, 0, 0);
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    const TMatrix& p = scene.rotated4d.V[facets[c].anchor];
    // Written as a comparison that is false for a NaN.
    // A parallel view looks along the fourth axis from everywhere: from the origin towards w.
    const TMatrix& toEye = scene.parallel4d ? parallelEye : scene.eye4d;
    const TMatrix& from = scene.parallel4d ? parallelOrigin : p;
    scene.frontFacet[c] = FacingInFourD(scene.rotation4d, model.facetPlanes[c].normal, toEye, from) >= 0.0;
    if (!scene.frontFacet[c]) continue;
    for (uint32_t i = tables.facetStart[c]; i < tables.facetStart[c + 1]; ++i) {
      const uint32_t f = tables.facetFaces[i];
      scene.silhouetteFace[f] = !scene.silhouetteFace[f];
    }
  }
}

void FindVisibleFaces() {
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    if (!scene.frontFacet[c]) continue;
    const uint32_t first = tables.facetStart[c];
    for (uint32_t j = 0; j < tables.facetStart[c + 1] - first; ++j) {
      const uint32_t f = tables.facetFaces[first + j];
      if (!scene.silhouetteFace[f]) continue;
      scene.visibleFace[f] = IsFaceVisible(c, j);
      for (uint32_t i = tables.faceStart[f]; i < tables.faceStart[f + 1]; ++i) {
        const uint32_t e = tables.faceEdges[i];
        scene.silhouetteEdge[e] = true;
        // Set but not cleared here, so one visible 2-face is enough for the edge whatever the
        // order of the visits.
        if (scene.visibleFace[f]) scene.visibleEdge[e] = true;
      }
    }
  }
}

// An edge is met once for each 2-face and facet it belongs to, and the result must not depend on
// the order. The scene flags come first; otherwise a front facet overrides penBack, while a back
// facet fills in only an edge without a pen.
void ChoosePens() {
  const uint32_t C = NumFaces(model, 3);
  for (uint32_t c = 0; c < C; ++c) {
    const bool front = scene.frontFacet[c];
    for (uint32_t j = tables.facetStart[c]; j < tables.facetStart[c + 1]; ++j) {
      const uint32_t f = tables.facetFaces[j];
      for (uint32_t i = tables.faceStart[f]; i < tables.faceStart[f + 1]; ++i) {
        const uint32_t e = tables.faceEdges[i];
        TPen& pen = scene.edgePen[e];
        if (scene.visibleEdge[e]) {
          pen = penVisible;
        } else if (scene.silhouetteEdge[e]) {
          pen = penHidden;
        } else if (front) {
          pen = penFront;
        } else if (pen == penNone) {
          pen = penBack;
        }
      }
    }
  }
}

}  // namespace

// Needed after each rebuild of the model, since the tables hold indices into its lists.
void IndexFaceLattice() {
  IndexBoundaries(3, tables.facetStart, tables.facetFaces);
  IndexBoundaries(2, tables.faceStart, tables.faceEdges);
}

void ClassifyFaces() {
  ClearFlags();
  // Compares counts alone, with one more for the leading 0, so a new model with equal counts goes
  // unnoticed here; SetupScene indexes it explicitly.
  if (tables.facetStart.size() != NumFaces(model, 3) + 1 || tables.faceStart.size() != NumFaces(model, 2) + 1) {
    IndexFaceLattice();
  }
  FindFrontFacets();
  FindVisibleFaces();
  ChoosePens();
}

namespace {

// FaceAreaVector of face f of the projected shape, in plain numbers without a matrix made per
// edge, by the same operations in the same order and so to the same bits: every face of a frame
// of faces seen through asks for it. False (and nothing written) where the vertices are not of 3.
bool ProjectedAreaVector(const TFace& f, double out[3]) {
  const std::vector<TMatrix>& V = scene.projected3d.V;
  if (V[f.anchor].Size() != 3 || scene.lightDir.Size() != 3) return false;
  const double* base = V[f.anchor].Data();
  out[0] = out[1] = out[2] = 0.0;
  for (const TIncidence& entry : f.boundary) {
    const TFace& e = *entry.face;
    const double* tail = V[BoundaryFace(e, 0).anchor].Data();
    const double* head = V[BoundaryFace(e, 1).anchor].Data();
    const double t[3] = {tail[0] - base[0], tail[1] - base[1], tail[2] - base[2]};
    const double h[3] = {head[0] - base[0], head[1] - base[1], head[2] - base[2]};
    const double cross[3] = {h[1] * t[2] - h[2] * t[1], h[2] * t[0] - h[0] * t[2], h[0] * t[1] - h[1] * t[0]};
    const auto sign = static_cast<double>(entry.sign);
    for (int i = 0; i < 3; ++i) out[i] = out[i] + cross[i] * sign;
  }
  return true;
}

double Dot3(const double* a, const double* b) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace

bool IsFaceVisible(uint32_t c, uint32_t j) {
  const TIncidence& entry = model.FL_[3][c].boundary[j];
  double N[3];
  if (!ProjectedAreaVector(*entry.face, N)) {
    const TMatrix area = FaceAreaVector(scene.projected3d, *entry.face);
    if (scene.parallel3d) return -area.At(2) * entry.sign <= 0.0;
    return Dot(area, scene.projected3d.V[entry.face->anchor]) * entry.sign <= 0.0;
  }
  if (scene.parallel3d) return -N[2] * entry.sign <= 0.0;  // looking along -z from everywhere
  return Dot3(N, scene.projected3d.V[entry.face->anchor].Data()) * entry.sign <= 0.0;
}

double FaceShade(uint32_t c, uint32_t j) {
  const TIncidence& entry = model.FL_[3][c].boundary[j];
  double N[3];
  double d = 0.0;
  if (ProjectedAreaVector(*entry.face, N)) {
    const auto sign = static_cast<double>(entry.sign);
    for (double& n : N) n *= sign;
    const double L = std::sqrt(Dot3(N, N));
    if (L != 0.0) {
      const double inverse = 1.0 / L;
      for (double& n : N) n *= inverse;
    }
    d = Dot3(N, scene.lightDir.Data());
  } else {
    TMatrix area = FaceAreaVector(scene.projected3d, *entry.face) * static_cast<double>(entry.sign);
    const double L = std::sqrt(SquaredNorm(area));
    if (L != 0.0) area *= 1.0 / L;
    d = Dot(area, scene.lightDir);
  }
  if (d < -1.0) d = -1.0;
  if (d > 1.0) d = 1.0;
  return d;
}

TColour FacetColour(uint32_t c, double shade) {
  const double I = ShadeBrightness(shade);
  const uint32_t h = scene.facetHue.at(c);
  const auto red = static_cast<uint32_t>(static_cast<int32_t>(scene.facetRed[h] * I));
  const auto green = static_cast<uint32_t>(static_cast<int32_t>(scene.facetGreen[h] * I));
  const auto blue = static_cast<uint32_t>(static_cast<int32_t>(scene.facetBlue[h] * I));
  return red + 256u * green + 65536u * blue;
}
