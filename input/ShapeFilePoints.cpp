// The points of a shape file made ready for the hull: in units of their own size, duplicates
// merged, and their span checked with a margin far above the hull's tolerance, so that a set
// almost in a hyperplane is refused here rather than wrapped into slivers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>

#include "input/ShapeFile.h"
#include "linalg/PlaneRotation.h"

namespace {

using TPoint = std::array<double, 4>;

// Closer than this (in units of the farthest point's distance) is one point; farther from the
// other points' hyperplane than flatness is out of it.
constexpr double mergeDistance = 1e-6;
constexpr double flatness = 1e-6;

double Dot(const TPoint& a, const TPoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// Scaled by the largest coordinate first, so that neither the mean nor a length overflows.
std::vector<TPoint> Normalised(const std::vector<double>& coordinates) {
  double largest = 0.0;
  for (double x : coordinates) largest = std::max(largest, std::fabs(x));
  std::vector<TPoint> points(coordinates.size() / 4);
  if (largest == 0.0) return std::vector<TPoint>(points.empty() ? 0 : 1, TPoint{});
  TPoint mean{};
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = 0; j < 4; ++j) mean[j] += (points[i][j] = coordinates[4 * i + j] / largest);
  }
  double farthest = 0.0;
  for (TPoint& p : points) {
    for (size_t j = 0; j < 4; ++j) p[j] -= mean[j] / points.size();
    farthest = std::max(farthest, Dot(p, p));
  }
  farthest = std::sqrt(farthest);
  for (TPoint& p : points) {
    for (double& x : p) x = farthest > 0.0 ? x / farthest : 0.0;
  }
  return points;
}

// The first point of each cell of a grid of mergeDistance.
std::vector<TPoint> Distinct(const std::vector<TPoint>& points) {
  std::set<std::array<int64_t, 4>> cells;
  std::vector<TPoint> distinct;
  for (const TPoint& p : points) {
    std::array<int64_t, 4> cell;
    for (size_t j = 0; j < 4; ++j) cell[j] = std::llround(p[j] / mergeDistance);
    if (cells.insert(cell).second) distinct.push_back(p);
  }
  return distinct;
}

// The dimension of the points' affine span: each step takes the point farthest from the span
// of those taken, until none lies farther than flatness.
size_t SpanDimension(const std::vector<TPoint>& points) {
  std::vector<TPoint> basis;
  while (basis.size() < 4) {
    double best = 0.0;
    TPoint bestRest{};
    for (const TPoint& p : points) {
      TPoint rest = p;
      for (size_t j = 0; j < 4; ++j) rest[j] -= points[0][j];
      for (int round = 0; round < 2; ++round) {
        for (const TPoint& b : basis) {
          const double along = Dot(rest, b);
          for (size_t j = 0; j < 4; ++j) rest[j] -= along * b[j];
        }
      }
      const double length = std::sqrt(Dot(rest, rest));
      if (length > best) {
        best = length;
        bestRest = rest;
      }
    }
    if (!(best > flatness)) break;
    for (double& x : bestRest) x /= best;
    basis.push_back(bestRest);
  }
  return basis.size();
}

}  // namespace

TShapeFile ReadShapeFile(std::string_view bytes) {
  TShapeFile file;
  TFilePoints read = ParseShapeFile(bytes);
  if (!read.error.empty()) {
    file.error = read.error;
    return file;
  }
  const std::vector<TPoint> points = Distinct(Normalised(read.coordinates));
  if (points.size() < 5) {
    file.error = "the file has " + std::to_string(points.size()) +
                 (points.size() == 1 ? " point" : " different points") +
                 "; a shape needs at least five that span 4-space";
  } else if (SpanDimension(points) < 4) {
    file.error = "all the file's points lie in one hyperplane: they make no 4D shape";
  } else {
    for (const TPoint& p : points) file.points.push_back(Vector4(p[0], p[1], p[2], p[3]));
  }
  return file;
}
