/*
 * Builds n x n rotations as I + (cos theta - 1) P + sin theta J, where P projects onto the plane
 * of a and b and J turns by a right angle within it. Both are normalised through the Gram
 * determinant, so a and b need be neither of unit length nor perpendicular, but they must not be
 * parallel.
 */
#include "linalg/PlaneRotation.h"

#include <cmath>

namespace {

// Gram determinant of the plane vectors: positive exactly when they span a plane.
double GramDeterminant(const TMatrix& a, const TMatrix& b, double& a2, double& b2, double& c) {
  a2 = SquaredNorm(a);
  b2 = SquaredNorm(b);
  c = Dot(b, a);
  return a2 * b2 - c * c;
}

}  // namespace

TMatrix PlaneProjection(const TMatrix& a, const TMatrix& b) {
  const uint32_t n = b.Rows();
  TMatrix p(n, n);
  double a2, b2, c;
  const double d = GramDeterminant(a, b, a2, b2, c);
  // f, g and -h are the entries of the inverse Gram matrix, which corrects for length and skew.
  const double f = b2 / d;
  const double g = a2 / d;
  const double h = c / d;
  for (uint32_t r = 0; r < n; ++r) {
    for (uint32_t col = 0; col < n; ++col) {
      p(r, col) = a.At(r) * f * a.At(col) + b.At(r) * g * b.At(col) - (b.At(r) * a.At(col) + a.At(r) * b.At(col)) * h;
    }
  }
  return p;
}

TMatrix PlaneGenerator(const TMatrix& a, const TMatrix& b) {
  const uint32_t n = b.Rows();
  TMatrix j(n, n);
  double a2, b2, c;
  const double area = std::sqrt(GramDeterminant(a, b, a2, b2, c));
  const double inverse = 1.0 / area;
  for (uint32_t r = 0; r < n; ++r) {
    j(r, r) = 0.0;
    for (uint32_t col = 0; col < r; ++col) {
      // For a = (1, 0) and b = (0, 1), j(1, 0) is -1 and j(0, 1) is 1: a positive angle turns b
      // towards a.
      j(r, col) = (a.At(r) * b.At(col) - a.At(col) * b.At(r)) * inverse;
      j(col, r) = -j(r, col);
    }
  }
  return j;
}

TMatrix PlaneRotation(const TMatrix& a, const TMatrix& b, double theta) {
  const TMatrix s = PlaneGenerator(a, b) * std::sin(theta);
  const TMatrix q = PlaneProjection(a, b) * (std::cos(theta) - 1.0);
  TMatrix r = q + s;
  r.AddToDiagonal(1.0);
  return r;
}

TMatrix Vector3(double x, double y, double z) {
  TMatrix v(3, 1);
  v.At(0) = x;
  v.At(1) = y;
  v.At(2) = z;
  return v;
}

TMatrix Vector4(double x, double y, double z, double w) {
  TMatrix v(4, 1);
  v.At(0) = x;
  v.At(1) = y;
  v.At(2) = z;
  v.At(3) = w;
  return v;
}
