/*
 * Expands one base point into its distinct signed permutations, keeping the order in which they
 * first appear.
 */
#include "polytope/SignedPermutations.h"

#include <algorithm>

namespace {

bool IsEven(const std::array<int, 4>& permutation) {
  int inversions = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) inversions += permutation[i] > permutation[j];
  }
  return inversions % 2 == 0;
}

}  // namespace

void AddSignedPermutations(const TQuad& base, bool evenOnly, std::vector<TQuad>& out) {
  // It must start sorted, or next_permutation would end before reaching all 24 orders.
  std::array<int, 4> permutation = {0, 1, 2, 3};
  do {
    if (evenOnly && !IsEven(permutation)) continue;
    for (int signs = 0; signs < 16; ++signs) {
      TQuad p;
      // Negating a zero gives -0.0, which equals 0.0, so {2, 0, 0, 0} leaves 8 points.
      for (int i = 0; i < 4; ++i) p[i] = (signs >> i & 1) ? -base[permutation[i]] : base[permutation[i]];
      // Coordinates are copies of the same doubles, so equal points compare equal exactly.
      if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
  } while (std::next_permutation(permutation.begin(), permutation.end()));
}
