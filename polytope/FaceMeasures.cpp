#include "polytope/Polytope.h"

void ComputeFacetCentroids() {
  model.centroids.resize(NumFaces(model, 3));
  for (uint32_t i = 0; i < NumFaces(model, 3); ++i) {
    TMatrix& centroid = model.centroids[i];
    centroid = TMatrix(4, 1);
    uint32_t count = 0;
    // Every vertex is met once per (2-face, edge) pair through it, the same number of times for
    // each vertex of these facets, so the sum still averages the vertices.
    for (const TIncidence& g : model.FL_[3][i].boundary) {
      for (const TIncidence& e : g.face->boundary) {
        for (const TIncidence& v : e.face->boundary) {
          centroid += model.V[v.face->anchor];
          ++count;
        }
      }
    }
    centroid *= 1.0 / count;
  }
}

TMatrix FaceAreaVector(const TPolytopeBase& p, const TFace& f) {
  TMatrix out(3, 1);
  const TMatrix& base = p.V[f.anchor];
  for (const TIncidence& entry : f.boundary) {
    const TFace& e = *entry.face;
    const TMatrix t = p.V[BoundaryFace(e, 0).anchor] - base;
    const TMatrix h = p.V[BoundaryFace(e, 1).anchor] - base;
    out = out + entry.sign * Cross(h, t);
  }
  return out;
}
