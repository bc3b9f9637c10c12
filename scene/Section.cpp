#include "scene/Section.h"

#include <cmath>

#include "polytope/Polytope.h"

namespace {

bool Above(const std::vector<TMatrix>& V, uint32_t v, double level) { return V[v].At(3) >= level; }

void CutEdges(const std::vector<TMatrix>& V, double level, TSection& section) {
  const TFaceList& edges = model.FL_[1];
  section.pointOfEdge.assign(edges.size(), -1);
  for (uint32_t e = 0; e < edges.size(); ++e) {
    const uint32_t tail = BoundaryFace(edges[e], 0).anchor, head = BoundaryFace(edges[e], 1).anchor;
    if (Above(V, tail, level) == Above(V, head, level)) continue;
    const TMatrix &p = V[tail], &q = V[head];
    // Below and above differ, so the two w differ and t lies in [0, 1].
    const double t = (level - p.At(3)) / (q.At(3) - p.At(3));
    std::array<double, 4> point;
    for (uint32_t k = 0; k < 4; ++k) point[k] = p.At(k) + t * (q.At(k) - p.At(k));
    point[3] = level;
    section.pointOfEdge[e] = static_cast<int32_t>(section.points.size());
    section.points.push_back(point);
  }
}

// The section's edge across 2-face f, made on the first cell that asks for it; -1 where f does
// not cross the hyperplane (or crosses it oddly, which a convex face cannot).
int32_t EdgeOfFace(uint32_t f, uint32_t cell, TSection& section) {
  int32_t& index = section.edgeOfFace[f];
  if (index >= 0) {
    section.edges[static_cast<size_t>(index)].cells[1] = cell;
    return index;
  }
  const TFace& face = model.FL_[2][f];
  int32_t ends[2] = {-1, -1};
  uint32_t found = 0;
  for (uint32_t i = 0; i < NumFacets(face); ++i) {
    const int32_t point = section.pointOfEdge[FaceIndex(model, 1, BoundaryFace(face, i))];
    if (point < 0) continue;
    if (found < 2) ends[found] = point;
    ++found;
  }
  if (found != 2) return -1;
  TSectionEdge edge;
  edge.a = static_cast<uint32_t>(ends[0]);
  edge.b = static_cast<uint32_t>(ends[1]);
  edge.cells[0] = edge.cells[1] = cell;
  index = static_cast<int32_t>(section.edges.size());
  section.edges.push_back(edge);
  return index;
}

// Walks the section's edges in one cell into the cycle of its face; a cycle that does not close
// leaves the face out.
void WalkFace(uint32_t cell, const std::vector<int32_t>& cellEdges, TSection& section) {
  if (cellEdges.size() < 3) return;
  const size_t start = section.corners.size();
  static std::vector<bool> used;
  used.assign(cellEdges.size(), false);
  used[0] = true;
  const TSectionEdge& first = section.edges[static_cast<size_t>(cellEdges[0])];
  section.corners.push_back(first.a);
  uint32_t at = first.b;
  for (size_t n = 1; n < cellEdges.size(); ++n) {
    section.corners.push_back(at);
    bool next = false;
    for (size_t i = 1; i < cellEdges.size() && !next; ++i) {
      if (used[i]) continue;
      const TSectionEdge& edge = section.edges[static_cast<size_t>(cellEdges[i])];
      if (edge.a != at && edge.b != at) continue;
      at = edge.a == at ? edge.b : edge.a;
      used[i] = next = true;
    }
    if (!next) {
      section.corners.resize(start);
      return;
    }
  }
  if (at != first.a) {
    section.corners.resize(start);
    return;
  }
  TSectionFace face;
  face.cell = cell;
  face.first = static_cast<uint32_t>(start);
  face.count = static_cast<uint32_t>(section.corners.size() - start);
  section.faces.push_back(face);
}

}  // namespace

void CutSection(const std::vector<TMatrix>& V, double level, TSection& section) {
  section.points.clear();
  section.edges.clear();
  section.faces.clear();
  section.corners.clear();
  CutEdges(V, level, section);
  section.edgeOfFace.assign(model.FL_[2].size(), -1);
  if (section.points.empty()) return;
  static std::vector<int32_t> cellEdges;
  const TFaceList& cells = model.FL_[3];
  for (uint32_t c = 0; c < cells.size(); ++c) {
    cellEdges.clear();
    for (uint32_t j = 0; j < NumFacets(cells[c]); ++j) {
      const int32_t edge = EdgeOfFace(FaceIndex(model, 2, BoundaryFace(cells[c], j)), c, section);
      if (edge >= 0) cellEdges.push_back(edge);
    }
    WalkFace(c, cellEdges, section);
  }
}

void ExtentAlongW(const std::vector<TMatrix>& V, double& low, double& high) {
  low = high = V.empty() ? 0.0 : V[0].At(3);
  for (const TMatrix& v : V) {
    low = std::fmin(low, v.At(3));
    high = std::fmax(high, v.At(3));
  }
}

double SweepLevel(double low, double high, double phaseDegrees) {
  constexpr double degreesToRadians = 0.017453292519943295;
  // 2% short of either end, where the section would shrink to a corner or a single face.
  const double t = 0.5 - 0.48 * std::cos(phaseDegrees * degreesToRadians);
  return low + t * (high - low);
}
