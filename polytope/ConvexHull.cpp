#include "polytope/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace {

using TVector = std::vector<double>;

double Dot(const TVector& a, const TVector& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

TVector Difference(const TVector& a, const TVector& b) {
  TVector d(a.size());
  for (size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
  return d;
}

// Takes from v its parts along the orthonormal vectors of basis; true, with v of unit length,
// when more than tolerance of it is left.
bool Orthonormalise(TVector& v, const std::vector<TVector>& basis, double tolerance) {
  for (int round = 0; round < 2; ++round) {  // twice, so that rounding leaves v orthogonal
    for (const TVector& b : basis) {
      const double along = Dot(v, b);
      for (size_t i = 0; i < v.size(); ++i) v[i] -= along * b[i];
    }
  }
  const double length = std::sqrt(Dot(v, v));
  if (!(length > tolerance)) return false;
  for (double& x : v) x /= length;
  return true;
}

// An orthonormal basis of the directions of the affine span of the points numbered in on.
std::vector<TVector> SpanBasis(const std::vector<THullPoint>& points, const TVertexSet& on, double tolerance) {
  std::vector<TVector> basis;
  for (uint32_t i : on) {
    TVector v = Difference(points[i], points[on[0]]);
    if (Orthonormalise(v, basis, tolerance)) basis.push_back(v);
  }
  return basis;
}

TVector Centroid(const std::vector<THullPoint>& points, const TVertexSet& on) {
  TVector c(points[on[0]].size(), 0.0);
  for (uint32_t i : on) {
    for (size_t j = 0; j < c.size(); ++j) c[j] += points[i][j];
  }
  for (double& x : c) x /= on.size();
  return c;
}

struct TWrapper {
  const std::vector<THullPoint>& points;
  double tolerance;
  size_t d;

  // Turns the hyperplane through origin with unit normal n about the flat through origin that
  // is orthogonal to n and to the unit vector m, towards m, until it meets the first point that
  // lay below it. Fills n with the new normal and returns the points on the new hyperplane;
  // empty when a point would lie above it.
  TVertexSet Turn(const TVector& origin, TVector& n, const TVector& m) const {
    double best = 10.0;  // above pi: no point met yet
    for (const THullPoint& p : points) {
      const TVector w = Difference(p, origin);
      const double below = -Dot(w, n);
      if (below <= tolerance) continue;
      best = std::min(best, std::atan2(below, Dot(w, m)));
    }
    if (best > 4.0) return {};
    const double s = std::sin(best), c = std::cos(best);
    for (size_t i = 0; i < d; ++i) n[i] = s * m[i] + c * n[i];
    const double length = std::sqrt(Dot(n, n));
    for (double& x : n) x /= length;
    TVertexSet on;
    for (uint32_t i = 0; i < points.size(); ++i) {
      const double height = Dot(Difference(points[i], origin), n);
      if (height > tolerance) return {};
      if (height >= -tolerance) on.push_back(i);
    }
    return on;
  }

  // A first facet: the hyperplane of largest first coordinate, turned about the flat of the
  // points on it until they span d-1 dimensions.
  TVertexSet FirstFacet() const {
    TVector n(d, 0.0);
    n[0] = 1.0;
    uint32_t top = 0;
    for (uint32_t i = 1; i < points.size(); ++i) {
      if (points[i][0] > points[top][0]) top = i;
    }
    TVertexSet on;
    for (uint32_t i = 0; i < points.size(); ++i) {
      if (points[i][0] >= points[top][0] - tolerance) on.push_back(i);
    }
    for (;;) {
      std::vector<TVector> flat = SpanBasis(points, on, tolerance);
      if (flat.size() >= d - 1) return on;
      std::vector<TVector> taken = flat;
      taken.push_back(n);
      TVector m;
      for (size_t axis = 0; axis < d && m.empty(); ++axis) {
        TVector e(d, 0.0);
        e[axis] = 1.0;
        if (Orthonormalise(e, taken, 0.5 / std::sqrt(double(d)))) m = e;
      }
      const size_t before = on.size();
      on = Turn(points[on[0]], n, m);
      if (on.size() <= before) return {};
    }
  }
};

}  // namespace

double HullTolerance(const std::vector<THullPoint>& points) {
  double size = 0.0;
  for (const THullPoint& p : points) {
    for (double x : p) size = std::max(size, std::fabs(x));
  }
  return 1e-9 * size;
}

std::vector<THullPoint> InOwnSpan(const std::vector<THullPoint>& points, const TVertexSet& on, double tolerance) {
  const std::vector<TVector> basis = SpanBasis(points, on, tolerance);
  std::vector<THullPoint> local;
  for (uint32_t i : on) {
    const TVector w = Difference(points[i], points[on[0]]);
    THullPoint q(basis.size());
    for (size_t j = 0; j < basis.size(); ++j) q[j] = Dot(w, basis[j]);
    local.push_back(q);
  }
  return local;
}

std::vector<TVertexSet> HullFacets(const std::vector<THullPoint>& points, double tolerance) {
  if (points.empty()) return {};
  const size_t d = points[0].size();
  TVertexSet all(points.size());
  for (uint32_t i = 0; i < points.size(); ++i) all[i] = i;
  if (d == 0 || SpanBasis(points, all, tolerance).size() != d) return {};
  const TWrapper wrapper{points, tolerance, d};
  if (d == 1) {
    TVertexSet low, high;
    const auto [least, most] = std::minmax_element(points.begin(), points.end());
    for (uint32_t i = 0; i < points.size(); ++i) {
      if (points[i][0] <= (*least)[0] + tolerance) low.push_back(i);
      if (points[i][0] >= (*most)[0] - tolerance) high.push_back(i);
    }
    return {low, high};
  }

  std::vector<TVertexSet> facets;
  std::set<TVertexSet> found;
  std::deque<TVertexSet> waiting;
  TVertexSet first = wrapper.FirstFacet();
  if (first.empty()) return {};
  found.insert(first);
  waiting.push_back(first);
  while (!waiting.empty()) {
    const TVertexSet facet = waiting.front();
    waiting.pop_front();
    facets.push_back(facet);
    // The facet's normal: the one direction its own span leaves, pointing away from the rest.
    std::vector<TVector> flat = SpanBasis(points, facet, tolerance);
    TVector n = Difference(Centroid(points, facet), Centroid(points, all));
    if (!Orthonormalise(n, flat, tolerance)) return {};
    // Its ridges are the facets of its own hull, one dimension down.
    const std::vector<TVertexSet> ridges = HullFacets(InOwnSpan(points, facet, tolerance), tolerance);
    if (ridges.empty()) return {};
    for (const TVertexSet& local : ridges) {
      TVertexSet ridge;
      for (uint32_t i : local) ridge.push_back(facet[i]);
      // Out of the facet across the ridge, square to the ridge's own directions.
      TVector m = Difference(Centroid(points, ridge), Centroid(points, facet));
      std::vector<TVector> taken = SpanBasis(points, ridge, tolerance);
      taken.push_back(n);
      if (!Orthonormalise(m, taken, tolerance)) return {};
      TVector turned = n;
      TVertexSet next = wrapper.Turn(points[ridge[0]], turned, m);
      if (next.empty()) return {};
      if (found.insert(next).second) waiting.push_back(next);
    }
  }
  return facets;
}
