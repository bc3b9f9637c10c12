/*
 * Tests that the orientation signs of a linked lattice agree, and gives the builders their common
 * last steps.
 */
#include <vector>

#include "polytope/Polytope.h"

bool CheckLattice() {
  for (uint32_t k = 2; k <= model.dim; ++k) {
    // Each path down two dimensions adds the product of its signs; a boundary has no boundary, so
    // the sums must vanish.
    std::vector<int32_t> tally(NumFaces(model, k - 2), 0);
    for (const TFace& f : model.FL_[k]) {
      for (const TIncidence& g : f.boundary) {
        for (const TIncidence& h : g.face->boundary) tally[FaceIndex(model, k - 2, *h.face)] += g.sign * h.sign;
      }
    }
    for (int32_t value : tally) {
      if (value != 0) return false;
    }
  }
  return true;
}

void FinishLattice(const char* name, bool computePlanes) {
  if ((computePlanes && !ComputeFacetPlanes()) || !OrientLattice()) {
    AppendDebugLogFormat("%s Setup failed", name);
    LatticeStop();
  }
  if (!CheckLattice()) {
    AppendDebugLogFormat("%s Check failed", name);
    LatticeStop();
  }
}

// The caller must already have sized top.boundary to the number of 3-faces.
void BoundByEveryFacet(TFace& top) {
  for (uint32_t l = 0; l < NumFaces(model, 3); ++l) top.boundary[l] = {&model.FL_[3][l], +1};
}
