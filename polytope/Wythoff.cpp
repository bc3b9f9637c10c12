#include "polytope/Wythoff.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <set>

namespace {

double Dot(const TWythoffPoint& a, const TWythoffPoint& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

TWythoffPoint Reflect(const TWythoffPoint& p, const TWythoffPoint& normal) {
  const double along = 2.0 * Dot(p, normal);
  TWythoffPoint q = p;
  for (size_t i = 0; i < q.size(); ++i) q[i] -= along * normal[i];
  return q;
}

// The points found so far, each in its cell of a grid far finer than their distances and far
// coarser than their rounding: a point is looked for in every cell within rounding of it, so two
// roundings of one point are never taken for two points.
class TPointSet {
 public:
  // True, keeping it, when p is new.
  bool Insert(const TWythoffPoint& p) {
    TCell low{}, high{};
    for (size_t i = 0; i < p.size(); ++i) {
      low[i] = static_cast<long long>(std::floor(p[i] / cellSize - rounding));
      high[i] = static_cast<long long>(std::floor(p[i] / cellSize + rounding));
    }
    for (uint32_t corner = 0; corner < (1u << p.size()); ++corner) {
      TCell cell = low;
      bool repeats = false;  // a corner that takes high where it equals low was looked at already
      for (size_t i = 0; i < p.size(); ++i) {
        if (corner >> i & 1) {
          repeats = repeats || high[i] == low[i];
          cell[i] = high[i];
        }
      }
      if (!repeats && cells.count(cell) != 0) return false;
    }
    TCell home{};
    for (size_t i = 0; i < p.size(); ++i) home[i] = static_cast<long long>(std::floor(p[i] / cellSize));
    cells.insert(home);
    return true;
  }

 private:
  using TCell = std::array<long long, 4>;
  static constexpr double cellSize = 1e-4;  // the points' nearest pairs lie about 1 apart
  static constexpr double rounding = 1e-6;  // in cells: 1e-10 in the points' units
  std::set<TCell> cells;
};

}  // namespace

std::vector<TWythoffPoint> MirrorNormals(const std::vector<uint32_t>& branches) {
  const size_t d = branches.size() + 1;
  const double pi = std::acos(-1.0);
  std::vector<TWythoffPoint> gram(d, TWythoffPoint(d, 0.0));
  for (size_t i = 0; i < d; ++i) {
    gram[i][i] = 1.0;
    if (i + 1 < d) gram[i][i + 1] = gram[i + 1][i] = -std::cos(pi / branches[i]);
  }
  std::vector<TWythoffPoint> rows(d, TWythoffPoint(d, 0.0));
  for (size_t i = 0; i < d; ++i) {
    for (size_t j = 0; j <= i; ++j) {
      double sum = gram[i][j];
      for (size_t k = 0; k < j; ++k) sum -= rows[i][k] * rows[j][k];
      rows[i][j] = i == j ? std::sqrt(sum) : sum / rows[j][j];
    }
  }
  return rows;
}

std::vector<TWythoffPoint> Orbit(const std::vector<TWythoffPoint>& normals, const TWythoffPoint& first,
                                 bool rotationsOnly) {
  std::vector<TWythoffPoint> points;
  TPointSet seen;
  std::deque<TWythoffPoint> waiting{first};
  seen.Insert(first);
  while (!waiting.empty()) {
    const TWythoffPoint p = waiting.front();
    waiting.pop_front();
    points.push_back(p);
    for (size_t i = 0; i < normals.size(); ++i) {
      const TWythoffPoint once = Reflect(p, normals[i]);
      for (size_t j = i + 1; j < (rotationsOnly ? normals.size() : i + 1); ++j) {
        const TWythoffPoint twice = Reflect(once, normals[j]);
        if (seen.Insert(twice)) waiting.push_back(twice);
        // The inverse rotation, so that the walk needs no inverse of its own.
        const TWythoffPoint back = Reflect(Reflect(p, normals[j]), normals[i]);
        if (seen.Insert(back)) waiting.push_back(back);
      }
      if (!rotationsOnly && seen.Insert(once)) waiting.push_back(once);
    }
  }
  return points;
}

std::vector<TWythoffPoint> WythoffPoints(const std::vector<uint32_t>& branches, uint32_t rings) {
  const std::vector<TWythoffPoint> normals = MirrorNormals(branches);
  const size_t d = normals.size();
  // normals[i] . x is 1 for ringed nodes and 0 for the rest; the rows are lower triangular.
  TWythoffPoint first(d, 0.0);
  for (size_t i = 0; i < d; ++i) {
    double sum = (rings >> i & 1) ? 1.0 : 0.0;
    for (size_t k = 0; k < i; ++k) sum -= normals[i][k] * first[k];
    first[i] = sum / normals[i][i];
  }
  return Orbit(normals, first, false);
}
