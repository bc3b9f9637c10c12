/*
 * Reads an edge's two ends from the projected vertex lists and, where two such images cross,
 * interpolates each edge's depth at the crossing to tell which lies behind.
 */
#include "scene/EdgeImage.h"

#include <vector>

#include "polytope/Polytope.h"
#include "scene/Scene.h"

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
  double s = 0.0, t = 0.0;
  if (!EdgeImagesCross(A, B, s, t)) return 0;
  // Depth of each edge at the crossing: only z of the interpolated camera-space points counts.
  const double PAz = (1.0 - s) * A.z0 + s * A.z1;
  const double PBz = (1.0 - t) * B.z0 + t * B.z1;
  // Larger z is nearer; equal depths give 2, and OrderEdgesPairwise swaps only on 1, so a tie
  // keeps its order.
  return PBz < PAz ? 1 : 2;
}
