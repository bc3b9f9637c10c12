#pragma once
// The facets of the convex hull of a finite set of points in d-space (d = 1 to 4), found by
// wrapping a supporting hyperplane around each ridge of a facet already found.
#include <cstdint>
#include <vector>

using THullPoint = std::vector<double>;     // d coordinates
using TVertexSet = std::vector<uint32_t>;  // point numbers, in increasing order

// Points closer than tolerance to a facet's hyperplane lie on that facet; tolerance is a length in
// the points' own units. Returns every facet once, as the set of points on it, in the order they
// were found; empty when the points do not span d-space affinely or some point lies outside a
// facet by more than tolerance (the tolerance does not suit the coordinates).
std::vector<TVertexSet> HullFacets(const std::vector<THullPoint>& points, double tolerance);

// The tolerance for a point set: 1e-9 of its largest coordinate's size. Coordinates computed
// from closed formulas carry rounding errors near 1e-16 of that size and the hull's dot products
// of unit vectors add a few more, far below it; any point off a facet lies farther from it than
// a thousandth of the set's size for the shapes built here, far above it.
double HullTolerance(const std::vector<THullPoint>& points);

// The points numbered in on, in coordinates of an orthonormal frame of their own affine span (as
// many coordinates as the span has dimensions), with the first of them at the origin.
std::vector<THullPoint> InOwnSpan(const std::vector<THullPoint>& points, const TVertexSet& on, double tolerance);
