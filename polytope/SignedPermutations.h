#pragma once
// Points of 4-space from one by permuting and signing its coordinates, as the regular and
// uniform polytopes' coordinates are given.
#include <array>
#include <vector>

using TQuad = std::array<double, 4>;

// Every point made from base by permuting its coordinates (only evenly when evenOnly) and giving
// its non-zero coordinates any signs, each point once, in a fixed order, appended to out.
void AddSignedPermutations(const TQuad& base, bool evenOnly, std::vector<TQuad>& out);
