#pragma once
// A 2-face's corners, walked as the ends of its edges.
#include <cstdint>

#include "polytope/Polytope.h"

// The mean over the corners of 2-face f of valueAt(vertex), each corner counted twice (once for
// each edge it ends); 0 for a face without edges.
template <typename TValueAt>
double FaceCornerMean(uint32_t f, TValueAt valueAt) {
  const TFace& face = model.FL_[2][f];
  double sum = 0.0;
  uint32_t count = 0;
  for (uint32_t i = 0; i < NumFacets(face); ++i) {
    const TFace& edge = BoundaryFace(face, i);
    sum += valueAt(BoundaryFace(edge, 0).anchor) + valueAt(BoundaryFace(edge, 1).anchor);
    count += 2;
  }
  return count ? sum / count : 0.0;
}
