#include "polytope/ConvexHull.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <deque>
#include <utility>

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

struct TWrapper {
  const std::vector<THullPoint>& points;
  const std::vector<double>& flat;  // the points' coordinates one after another, for the turns' scans
  double tolerance;
  size_t d;

  // Turns the hyperplane through origin with unit normal n about the flat through origin that
  // is orthogonal to n and to the unit vector m, towards m, until it meets the first point that
  // lay below it. Fills n with the new normal and returns the points on the new hyperplane;
  // empty when a point would lie above it.
  TVertexSet Turn(const TVector& origin, TVector& n, const TVector& m) const {
    const double originBelow = Dot(origin, n), originAlong = Dot(origin, m);
    // The first point met is the one whose turn atan2(below, along) is least; as below > 0
    // there, that is the greatest along / below, compared here without dividing.
    double bestBelow = 0.0, bestAlong = 0.0;
    bool met = false;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
      const double* p = &flat[i * d];
      double height = 0.0, across = 0.0;
      for (size_t k = 0; k < d; ++k) {
        height += p[k] * n[k];
        across += p[k] * m[k];
      }
      const double below = originBelow - height;
      if (below <= tolerance) continue;
      const double along = across - originAlong;
      if (!met || along * bestBelow > bestAlong * below) {
        bestBelow = below;
        bestAlong = along;
        met = true;
      }
    }
    if (!met) return {};
    for (size_t i = 0; i < d; ++i) n[i] = bestBelow * m[i] + bestAlong * n[i];
    const double length = std::sqrt(Dot(n, n));
    for (double& x : n) x /= length;
    const double level = Dot(origin, n);
    TVertexSet on;
    for (uint32_t i = 0; i < count; ++i) {
      const double* p = &flat[i * d];
      double height = -level;
      for (size_t k = 0; k < d; ++k) height += p[k] * n[k];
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
      TVertexSet wider = Turn(points[on[0]], n, m);
      if (wider.size() <= on.size()) return {};
      on = std::move(wider);
    }
  }
};

// The facets found so far, by number, and for each point the facets on which it lies.
class TFoundFacets {
 public:
  explicit TFoundFacets(size_t pointCount) : byPoint(pointCount) {}

  uint32_t Add(const TVertexSet& on) {
    const auto number = static_cast<uint32_t>(facets.size());
    facets.push_back(on);
    for (uint32_t i : on) byPoint[i].push_back(number);
    return number;
  }
  const TVertexSet& OnFacet(uint32_t number) const { return facets[number]; }
  uint32_t size() const { return static_cast<uint32_t>(facets.size()); }

  // True when a facet other than number holds every point of on.
  bool Holding(const TVertexSet& on, uint32_t number) const {
    for (uint32_t f : byPoint[on[0]]) {
      if (f != number && std::includes(facets[f].begin(), facets[f].end(), on.begin(), on.end())) return true;
    }
    return false;
  }

 private:
  std::vector<TVertexSet> facets;
  std::vector<std::vector<uint32_t>> byPoint;
};

// Gives the points of faces and of all their sides the numbers that numbers holds at theirs.
void Renumber(std::vector<THullFacet>& faces, const TVertexSet& numbers) {
  for (THullFacet& face : faces) {
    for (uint32_t& i : face.on) i = numbers[i];
    Renumber(face.sides, numbers);
  }
}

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

THullPoint Centroid(const std::vector<THullPoint>& points, const TVertexSet& on) {
  TVector c(points[on[0]].size(), 0.0);
  for (uint32_t i : on) {
    for (size_t j = 0; j < c.size(); ++j) c[j] += points[i][j];
  }
  for (double& x : c) x /= on.size();
  return c;
}

bool FacetPlane(const std::vector<THullPoint>& points, const TVertexSet& on, const THullPoint& inside,
                double tolerance, THullFacet& facet) {
  // The one direction the facet's own span leaves, pointing away from inside.
  const std::vector<TVector> flat = SpanBasis(points, on, tolerance);
  const TVector centre = Centroid(points, on);
  TVector n = Difference(centre, inside);
  if (flat.size() + 1 != n.size() || !Orthonormalise(n, flat, tolerance)) return false;
  facet.on = on;
  facet.offset = Dot(centre, n);
  facet.normal = std::move(n);
  return true;
}

std::vector<THullFacet> ConvexHull(const std::vector<THullPoint>& points, double tolerance) {
  bool tooMany = false;
  return ConvexHullWithin(points, tolerance, SIZE_MAX, tooMany);
}

std::vector<THullFacet> ConvexHullWithin(const std::vector<THullPoint>& points, double tolerance, size_t facetLimit,
                                         bool& tooMany) {
  tooMany = false;
  if (points.empty()) return {};
  const size_t d = points[0].size();
  TVertexSet all(points.size());
  for (uint32_t i = 0; i < points.size(); ++i) all[i] = i;
  if (d == 0 || SpanBasis(points, all, tolerance).size() != d) return {};
  if (d == 1) {
    TVertexSet low, high;
    const auto [least, most] = std::minmax_element(points.begin(), points.end());
    for (uint32_t i = 0; i < points.size(); ++i) {
      if (points[i][0] <= (*least)[0] + tolerance) low.push_back(i);
      if (points[i][0] >= (*most)[0] - tolerance) high.push_back(i);
    }
    return {THullFacet{low, {-1.0}, -(*least)[0], {}}, THullFacet{high, {1.0}, (*most)[0], {}}};
  }

  std::vector<double> flat;
  flat.reserve(points.size() * d);
  for (const THullPoint& p : points) flat.insert(flat.end(), p.begin(), p.end());
  const TWrapper wrapper{points, flat, tolerance, d};
  const TVector inside = Centroid(points, all);
  std::vector<THullFacet> facets;
  TFoundFacets found(points.size());
  std::deque<uint32_t> waiting;  // numbers in found
  TVertexSet first = wrapper.FirstFacet();
  if (first.empty()) return {};
  waiting.push_back(found.Add(first));
  while (!waiting.empty()) {
    const uint32_t number = waiting.front();
    THullFacet facet;
    if (!FacetPlane(points, found.OnFacet(number), inside, tolerance, facet)) return {};
    waiting.pop_front();
    // Its ridges are the facets of its own hull, one dimension down.
    facet.sides = ConvexHull(InOwnSpan(points, facet.on, tolerance), tolerance);
    if (facet.sides.empty()) return {};
    Renumber(facet.sides, facet.on);
    const TVector centre = Centroid(points, facet.on);
    for (const THullFacet& side : facet.sides) {
      const TVertexSet& ridge = side.on;
      // A ridge lies on two facets: a found one holding it besides this is the one across it.
      if (found.Holding(ridge, number)) continue;
      // Out of the facet across the ridge, square to the ridge's own directions.
      TVector m = Difference(Centroid(points, ridge), centre);
      std::vector<TVector> taken = SpanBasis(points, ridge, tolerance);
      taken.push_back(facet.normal);
      if (!Orthonormalise(m, taken, tolerance)) return {};
      TVector turned = facet.normal;
      TVertexSet next = wrapper.Turn(points[ridge[0]], turned, m);
      if (next.empty()) return {};
      if (!found.Holding(next, found.size())) waiting.push_back(found.Add(next));
    }
    if (found.size() > facetLimit) {
      tooMany = true;
      return {};
    }
    facets.push_back(std::move(facet));
  }
  return facets;
}
