#include <cmath>
#include <utility>
#include <vector>

#include "polytope/Polytope.h"

namespace {

// Remembers a failure of the face generation; the animation halts at once, the stop comes after
// every mismatch has been reported.
void NoteFailure(bool& failed) {
  failed = true;
  haltAnimation = true;
}

}  // namespace

void BuildSimplex(double size) {
  FillLowMask();
  // Each face's key is the set of its vertex numbers.
  std::vector<uint32_t> keys[5];
  model.dim = 4;
  model.V.resize(model.dim + 1);

  for (uint32_t u = 1; u <= 5; ++u) {
    const auto count = static_cast<uint32_t>(std::floor(Binomial(5, u) + 0.5));
    model.FL_[u - 1].resize(count);
    keys[u - 1].resize(count);
    if (u >= 2) {
      for (TFace& face : model.FL_[u - 1]) face.boundary.resize(u);
    }
  }

  // Each new vertex sits on the next axis; the earlier ones shrink towards it and move back along
  // that axis so that all stay at distance size from the origin.
  const uint32_t n = 4;
  const double x = size;
  model.V[0] = TMatrix(4, 1);
  for (uint32_t i = 1; i <= n; ++i) {
    const double di = i;
    const double s = std::sqrt(1 - 1 / (di * di));
    const double c = -(x / di);
    for (uint32_t j = 0; j < i; ++j) {
      model.V[j] *= s;
      model.V[j].At(i - 1) = c;
    }
    model.V[i] = TMatrix(4, 1);
    model.V[i].At(i - 1) = x;
  }
  for (TMatrix& vertex : model.V) std::swap(vertex.At(2), vertex.At(3));

  for (uint32_t j = 0; j <= n; ++j) {
    model.FL_[0][j] = TFace{{}, j};
    keys[0][j] = 1u << j;
  }

  bool failed = false;
  for (uint32_t k = 1; k <= 3; ++k) {
    uint32_t length = 0;
    for (TSubsetWalk walk{5, k + 1 <= 32 ? LowMask[k + 1] : 0}; walk.mask != 0; NextSubset(walk)) {
      if (length < keys[k].size()) keys[k][length] = walk.mask;
      ++length;
    }
    if (length != NumFaces(model, k)) {
      AppendDebugLogFormat("Error  count %d != NumFaces %d\n", static_cast<int>(length),
                           static_cast<int>(NumFaces(model, k)));
      NoteFailure(failed);
    }
    for (uint32_t j = 0; j < NumFaces(model, k); ++j) {
      TFace& face = model.FL_[k][j];
      const int facets = static_cast<int>(NumFacets(face));
      uint32_t p = 0;
      for (uint32_t l = 0; l < NumFaces(model, k - 1); ++l) {
        if ((keys[k - 1][l] & ~keys[k][j]) != 0) continue;
        if (p < NumFacets(face)) {
          face.boundary[p] = {&model.FL_[k - 1][l], +1};
        } else {
          AppendDebugLogFormat("Error  count %d >= NumFacets %d\n", static_cast<int>(p), facets);
          NoteFailure(failed);
        }
        ++p;
      }
      if (p < NumFacets(face)) {
        AppendDebugLogFormat("Error  count %d < NumFacets %d\n", static_cast<int>(p), facets);
        NoteFailure(failed);
      }
    }
  }
  if (failed) {
    AppendDebugLog("Simplex failed");
    LatticeStop();
  }

  BoundByEveryFacet(model.FL_[4][0]);
  FinishLattice("Simplex", true);
}
