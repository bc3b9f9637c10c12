#include <algorithm>
#include <map>
#include <vector>

#include "linalg/PlaneRotation.h"
#include "polytope/ConvexHull.h"
#include "polytope/Polytope.h"

namespace {

// Vertex sets ordered by their highest vertex first, then the next highest, and so on: the
// order in which a subset walk meets them, so a simplex comes out numbered as its own builder
// numbers it.
struct TColex {
  bool operator()(const TVertexSet& a, const TVertexSet& b) const {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
  }
};

// Each face of dimension 1 to 4 by its vertex set, with the vertex sets of its boundary faces.
using TFaceSets = std::map<TVertexSet, std::vector<TVertexSet>, TColex>;

struct TFaceCollector {
  TFaceSets faces[5];

  // Records face (dimension k) with its sides and, not yet met, every face of their boundaries.
  // False when the face is an edge with other than two points.
  bool Collect(uint32_t k, const TVertexSet& face, const std::vector<THullFacet>& sides) {
    if (k == 1 && face.size() != 2) return false;
    std::vector<TVertexSet>& boundary = faces[k][face];
    for (const THullFacet& side : sides) boundary.push_back(side.on);
    if (k == 1) return true;
    for (const THullFacet& side : sides) {
      if (faces[k - 1].count(side.on) != 0) continue;
      if (!Collect(k - 1, side.on, side.sides)) return false;
    }
    return true;
  }
};

// The model's lattice from the hull of vertices; nullptr, or what failed.
const char* LatticeFromHull(const std::vector<TMatrix>& vertices, const std::vector<THullFacet>& hull) {
  TVertexSet all(vertices.size());
  for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  TFaceCollector collector;
  if (hull.empty() || !collector.Collect(4, all, hull)) return "hull failed";

  model.dim = 4;
  model.V = vertices;
  model.FL_[0].resize(vertices.size());
  for (uint32_t j = 0; j < vertices.size(); ++j) model.FL_[0][j] = TFace{{}, j};
  std::map<TVertexSet, uint32_t> number[5];
  for (uint32_t j = 0; j < vertices.size(); ++j) number[0][{j}] = j;
  // Size every list before any entry points into it.
  for (uint32_t k = 1; k <= 4; ++k) {
    model.FL_[k].resize(collector.faces[k].size());
    uint32_t i = 0;
    for (const auto& face : collector.faces[k]) number[k][face.first] = i++;
  }
  std::vector<bool> onEdge(vertices.size(), false);
  for (uint32_t k = 1; k <= 4; ++k) {
    uint32_t i = 0;
    for (const auto& [vertexSet, boundarySets] : collector.faces[k]) {
      std::vector<uint32_t> lower;
      for (const TVertexSet& side : boundarySets) lower.push_back(number[k - 1].at(side));
      std::sort(lower.begin(), lower.end());
      TFace& face = model.FL_[k][i++];
      face.anchor = 0;
      face.boundary.clear();
      for (uint32_t l : lower) face.boundary.push_back({&model.FL_[k - 1][l], +1});
      if (k == 1) {
        for (uint32_t v : vertexSet) onEdge[v] = true;
      }
    }
  }
  // The facets' hyperplanes, in the order of FL_[3].
  model.facetPlanes.resize(hull.size());
  for (const THullFacet& facet : hull) {
    const std::vector<double>& n = facet.normal;
    model.facetPlanes[number[3].at(facet.on)] = {Vector4(n[0], n[1], n[2], n[3]), facet.offset};
  }
  // A point inside the hull, or on a face but no corner of it, belongs to no edge.
  if (std::find(onEdge.begin(), onEdge.end(), false) != onEdge.end()) return "has a point that is no vertex";

  if (!OrientLattice()) return "Setup failed";
  if (!CheckLattice()) return "Check failed";
  return nullptr;
}

std::vector<THullPoint> HullPoints(const std::vector<TMatrix>& vertices) {
  std::vector<THullPoint> points;
  for (const TMatrix& v : vertices) points.push_back({v.At(0), v.At(1), v.At(2), v.At(3)});
  return points;
}

// Marks the corners of a face tree: the one point (the first, of points closer than the
// tolerance) at each end of every edge.
void MarkCorners(const std::vector<THullFacet>& faces, std::vector<bool>& corner) {
  for (const THullFacet& face : faces) {
    if (face.sides.empty() && !face.on.empty()) corner[face.on[0]] = true;
    MarkCorners(face.sides, corner);
  }
}

}  // namespace

const char* const tooManyCells = "has too many cells";

void BuildFromVertices(const std::vector<TMatrix>& vertices, const char* name) {
  const std::vector<THullPoint> points = HullPoints(vertices);
  const char* failure = LatticeFromHull(vertices, ConvexHull(points, HullTolerance(points)));
  if (failure) {
    AppendDebugLogFormat("%s %s", name, failure);
    LatticeStop();
  }
}

const char* BuildFromPoints(const std::vector<TMatrix>& points, size_t cellLimit) {
  std::vector<THullPoint> hullPoints = HullPoints(points);
  const double tolerance = HullTolerance(hullPoints);
  bool tooMany = false;
  std::vector<THullFacet> hull = ConvexHullWithin(hullPoints, tolerance, cellLimit, tooMany);
  if (tooMany) return tooManyCells;
  std::vector<bool> corner(points.size(), false);
  MarkCorners(hull, corner);
  std::vector<TMatrix> vertices;
  for (size_t i = 0; i < points.size(); ++i) {
    if (corner[i]) vertices.push_back(points[i]);
  }
  if (vertices.size() < points.size()) {
    hullPoints = HullPoints(vertices);
    hull = ConvexHull(hullPoints, tolerance);
  }
  return LatticeFromHull(vertices, hull);
}
