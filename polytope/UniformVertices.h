#pragma once
// The vertices of the convex uniform 4-polytopes other than the regular ones, every vertex at
// distance radius from the origin (4x1 columns, for BuildFromVertices).
#include <cstdint>
#include <vector>

#include "linalg/Matrix.h"

// The Wythoffian polychoron of the Coxeter diagram [p,q,r] ([3,3,3], [4,3,3], [3,4,3] or [5,3,3])
// with the nodes of the bits of rings ringed (bit 0 the node before p): 0b0001 of [4,3,3] is the
// tesseract, 0b1000 the 16-cell, 0b0011 the truncated tesseract.
std::vector<TMatrix> WythoffPolychoronVertices(uint32_t p, uint32_t q, uint32_t r, uint32_t rings, double radius);
// The snub 24-cell: the even permutations of (0, +-1, +-phi, +-phi^2).
std::vector<TMatrix> Snub24CellVertices(double radius);
// The grand antiprism: the 600-cell's vertices less two rings of ten in orthogonal planes.
std::vector<TMatrix> GrandAntiprismVertices(double radius);

// The prism of the uniform polyhedron of the diagram [p,q] with the nodes of rings ringed, or with
// rings 0 the snub of [p,q] (the snub cube, the snub dodecahedron), its height its edge length.
std::vector<TMatrix> PolyhedralPrismVertices(uint32_t p, uint32_t q, uint32_t rings, double radius);
// The p-q duoprism (p, q >= 3): a p-gon times a q-gon, every edge the same length.
std::vector<TMatrix> DuoprismVertices(uint32_t p, uint32_t q, double radius);
// The prism of the uniform n-gonal antiprism (n >= 3), every edge the same length.
std::vector<TMatrix> AntiprismPrismVertices(uint32_t n, double radius);
