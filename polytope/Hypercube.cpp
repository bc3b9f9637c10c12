/*
 * Builds the face lattice of a four-dimensional box from bit patterns, without a hull search. Each
 * face has a key of the coordinates it fixes and their ends, and faces are linked by comparing
 * keys. Vertices come first, then dimensions 1 to 3, each linked to the one below, and last the
 * single 4-face, before the shared finishing step.
 */
#include <cmath>
#include <vector>

#include "polytope/Polytope.h"

namespace {

// Which coordinates are constant on a face (fixedMask) and at which end (fixedBits, set = +).
struct TCubeKey {
  uint32_t fixedMask = 0;
  uint32_t fixedBits = 0;
};

double PowerOfTwo(uint32_t exponent) {
  double result = 1.0;
  double square = 2.0;
  for (; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result *= square;
    square *= square;
  }
  return result;
}

// The bits of value, lowest first, placed at the set positions of mask, lowest first.
uint32_t Deposit(uint32_t value, uint32_t mask) {
  // Deposit(2, 10) leaves bit 1 clear, since the low bit of 2 is 0, then sets bit 3 and gives 8.
  uint32_t bits = 0;
  for (uint32_t position = 0; position < 32; ++position) {
    if (mask & (1u << position)) {
      if (value & 1) bits |= 1u << position;
      value >>= 1;
    }
  }
  return bits;
}

}  // namespace

void BuildHypercube(double size, bool brick) {
  FillLowMask();
  std::vector<TCubeKey> keys[5];
  model.dim = 4;
  model.V.resize(16);

  // Boundary entries will point into these lists, so they get their final sizes first: 16, 32, 24,
  // 8 and 1 faces, a k-face having 2k sides.
  for (uint32_t i = 0; i <= 4; ++i) {
    const auto count = static_cast<uint32_t>(std::floor(Binomial(4, i) * PowerOfTwo(4 - i) + 0.5));
    model.FL_[i].resize(count);
    keys[i].resize(count);
    if (i >= 1) {
      for (TFace& face : model.FL_[i]) face.boundary.resize(2 * i);
    }
  }

  const double d = brick ? (std::sqrt(5.0) + 1) * 0.5 : 1.0;
  const double factor[4] = {1 / (d * d), 1 / d, 1, d};

  for (uint32_t j = 0; j < 16; ++j) {
    TMatrix vertex(4, 1);
    for (uint32_t l = 0; l < 4; ++l) {
      const double s = (j & (1u << l)) ? +1.0 : -1.0;
      vertex.At(l) = s * size * factor[l];
    }
    model.V[j] = vertex;
    model.FL_[0][j] = TFace{{}, j};
    keys[0][j] = {LowMask[4], j};
  }

  bool countFailed = false;
  for (uint32_t k = 1; k <= 3; ++k) {
    uint32_t w = 0;
    const auto placements = static_cast<uint32_t>(PowerOfTwo(4 - k));
    for (TSubsetWalk walk{4, LowMask[4 - k]}; walk.mask != 0; NextSubset(walk)) {
      const uint32_t m = walk.mask;
      for (uint32_t F = 0; F < placements; ++F) {
        const uint32_t b = Deposit(F, m);
        if (w >= NumFaces(model, k)) {
          AppendDebugLogFormat("Error k = %d\n", static_cast<int>(w));
          LatticeStop();
        }
        keys[k][w] = {m, b};
        TFace& face = model.FL_[k][w];
        uint32_t placed = 0;
        for (uint32_t l = 0; l < NumFaces(model, k - 1); ++l) {
          const TCubeKey& lower = keys[k - 1][l];
          // A side keeps these fixed coordinates and ends and fixes one more: the edge with m = 7,
          // b = 5 takes vertices 5 and 13.
          if ((lower.fixedMask & m) != m || (lower.fixedBits & m) != b) continue;
          if (placed >= NumFacets(face)) {
            AppendDebugLogFormat("%d >= FL_[%d][%d] = %d\n", static_cast<int>(placed), static_cast<int>(k),
                                 static_cast<int>(w), static_cast<int>(NumFacets(face)));
            LatticeStop();
          }
          face.boundary[placed++] = {&model.FL_[k - 1][l], +1};
        }
        ++w;
      }
    }
    // Only a shortfall gets here, and it is noted so that the remaining dimensions are still
    // reported before the stop.
    if (w != NumFaces(model, k)) {
      AppendDebugLogFormat("Error k = %u != %d\n", w, static_cast<int>(NumFaces(model, k)));
      countFailed = true;
    }
  }
  if (countFailed) LatticeStop();

  BoundByEveryFacet(model.FL_[4][0]);
  FinishLattice("Hypercube", true);
}
