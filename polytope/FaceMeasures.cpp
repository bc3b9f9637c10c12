/*
 * Derives measures from the face lattice: the hyperplane of each 3-face of the model, and the area
 * vector of a polygon in 3-space.
 */
#include <set>
#include <vector>

#include "linalg/PlaneRotation.h"
#include "polytope/ConvexHull.h"
#include "polytope/Polytope.h"

bool ComputeFacetPlanes() {
  std::vector<THullPoint> points;
  for (const TMatrix& v : model.V) points.push_back({v.At(0), v.At(1), v.At(2), v.At(3)});
  if (points.empty()) return false;
  TVertexSet all(points.size());
  for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  const THullPoint inside = Centroid(points, all);
  const double tolerance = HullTolerance(points);
  model.facetPlanes.resize(NumFaces(model, 3));
  // Walks down from cell to vertex and reads the anchors of vertices only, so the lattice need not
  // be oriented yet. A cube cell reaches its 8 vertices by 6 * 4 * 2 = 48 paths; the set drops the
  // repeats and gives the increasing order TVertexSet requires.
  for (uint32_t c = 0; c < NumFaces(model, 3); ++c) {
    std::set<uint32_t> vertices;
    for (const TIncidence& g : model.FL_[3][c].boundary) {
      for (const TIncidence& e : g.face->boundary) {
        for (const TIncidence& v : e.face->boundary) vertices.insert(v.face->anchor);
      }
    }
    THullFacet facet;
    if (!FacetPlane(points, TVertexSet(vertices.begin(), vertices.end()), inside, tolerance, facet)) return false;
    const std::vector<double>& n = facet.normal;
    model.facetPlanes[c] = {Vector4(n[0], n[1], n[2], n[3]), facet.offset};
  }
  return true;
}

TMatrix FaceAreaVector(const TPolytopeBase& p, const TFace& f) {
  TMatrix out(3, 1);
  const TMatrix& base = p.V[f.anchor];
  for (const TIncidence& entry : f.boundary) {
    const TFace& e = *entry.face;
    const TMatrix t = p.V[BoundaryFace(e, 0).anchor] - base;
    const TMatrix h = p.V[BoundaryFace(e, 1).anchor] - base;
    // An edge that touches the anchor has h or t zero and adds nothing. The sum is not halved.
    out = out + entry.sign * Cross(h, t);
  }
  return out;
}
