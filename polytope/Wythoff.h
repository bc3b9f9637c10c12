#pragma once
// Vertices of uniform polytopes by the Wythoff construction, for the linear Coxeter diagrams
// ([p,q] in 3-space, [p,q,r] in 4-space) that give every convex uniform polyhedron and polychoron
// but the snubs.
#include <cstdint>
#include <vector>

using TWythoffPoint = std::vector<double>;

// branches holds the diagram's marks between node i and node i + 1 (3 to 5, each mirror pair at
// angle pi / mark; nodes two apart are square), so the points have branches.size() + 1
// coordinates. Bit i of rings rings node i (at least one bit): the first point lies on every
// unringed mirror and at distance 1 from every ringed one, so each edge has length 2. Returns its
// images under the reflections, breadth first from it, each point once.
std::vector<TWythoffPoint> WythoffPoints(const std::vector<uint32_t>& branches, uint32_t rings);

// The mirrors' unit normals of such a diagram, row i the normal of node i's mirror: the rows of
// the Cholesky factor of the matrix of -cos(pi / mark) between mirrors.
std::vector<TWythoffPoint> MirrorNormals(const std::vector<uint32_t>& branches);

// The images of first under the reflections in the mirrors of normals, or, when rotationsOnly, under
// the rotations that are their products two at a time (the snubs' group), each point once.
std::vector<TWythoffPoint> Orbit(const std::vector<TWythoffPoint>& normals, const TWythoffPoint& first,
                                 bool rotationsOnly);
