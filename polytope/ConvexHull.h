#pragma once
// The convex hull of a finite set of points in d-space (d = 1 to 4) as the tree of its faces:
// each facet with its hyperplane and the facets of its own hull one dimension down, found by
// wrapping a supporting hyperplane around each ridge of a facet already found.
#include <cstddef>
#include <cstdint>
#include <vector>

using THullPoint = std::vector<double>;     // d coordinates
using TVertexSet = std::vector<uint32_t>;  // point numbers, in increasing order

struct THullFacet {
  TVertexSet on;               // the points on it
  std::vector<double> normal;  // unit, pointing out of the hull: away from the centroid of all the points
  double offset = 0.0;         // normal . p for every point p on the facet; below it for all others
  // The facets of the facet's own hull (none for a point), with their points numbered as the
  // hull's and their normals and offsets in the coordinates InOwnSpan gives the facet's points.
  std::vector<THullFacet> sides;
};

// Points closer than tolerance to a facet's hyperplane lie on that facet; tolerance is a length in
// the points' own units. Returns every facet once, in the order they were found, each facet's
// hull computed once; empty when the points do not span d-space affinely or some point lies
// outside a facet by more than tolerance (the tolerance does not suit the coordinates).
std::vector<THullFacet> ConvexHull(const std::vector<THullPoint>& points, double tolerance);
// The same, giving up as soon as it finds more than facetLimit facets: then empty, with tooMany
// set, so that a point set of a huge hull costs a bounded time.
std::vector<THullFacet> ConvexHullWithin(const std::vector<THullPoint>& points, double tolerance, size_t facetLimit,
                                         bool& tooMany);

// The tolerance for a point set: 1e-9 of its largest coordinate's size. Coordinates computed
// from closed formulas carry rounding errors near 1e-16 of that size and the hull's dot products
// of unit vectors add a few more, far below it; any point off a facet lies farther from it than
// a thousandth of the set's size for the shapes built here, far above it.
double HullTolerance(const std::vector<THullPoint>& points);

// The points numbered in on, in coordinates of an orthonormal frame of their own affine span (as
// many coordinates as the span has dimensions), with the first of them at the origin.
std::vector<THullPoint> InOwnSpan(const std::vector<THullPoint>& points, const TVertexSet& on, double tolerance);

// The hyperplane through the points numbered in on, which span d-1 dimensions, its normal
// pointing away from inside (a point off it); false, with facet untouched, when they span fewer
// dimensions or inside lies within tolerance of their span.
bool FacetPlane(const std::vector<THullPoint>& points, const TVertexSet& on, const THullPoint& inside,
                double tolerance, THullFacet& facet);

// The centroid of the points numbered in on.
THullPoint Centroid(const std::vector<THullPoint>& points, const TVertexSet& on);
