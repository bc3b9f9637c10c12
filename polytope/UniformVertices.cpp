#include "polytope/UniformVertices.h"

#include <cmath>

#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "polytope/SignedPermutations.h"
#include "polytope/Wythoff.h"

namespace {

const double pi = std::acos(-1.0);

double Dot(const TWythoffPoint& a, const TWythoffPoint& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

double Distance(const TWythoffPoint& a, const TWythoffPoint& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}

TWythoffPoint Reflect(const TWythoffPoint& p, const TWythoffPoint& normal) {
  const double along = 2.0 * Dot(p, normal);
  TWythoffPoint q = p;
  for (size_t i = 0; i < q.size(); ++i) q[i] -= along * normal[i];
  return q;
}

// Points all at one distance from the origin, as columns scaled to radius.
std::vector<TMatrix> Scaled(const std::vector<TWythoffPoint>& points, double radius) {
  const double scale = radius / std::sqrt(Dot(points[0], points[0]));
  std::vector<TMatrix> columns;
  for (const TWythoffPoint& p : points) columns.push_back(Vector4(p[0] * scale, p[1] * scale, p[2] * scale, p[3] * scale));
  return columns;
}

// The point of the snub of [p,q] in the mirrors' corner (normals[i] . x = d[i] with d[2] = 1):
// the one as far from its image under each of the three rotations r0 r1, r1 r2 and r0 r2, found
// by Newton's steps from the point of the omnitruncated polyhedron, which lies near it.
TWythoffPoint SnubPoint(const std::vector<TWythoffPoint>& n) {
  const auto pointOf = [&](double a, double b) {
    const double d[3] = {a, b, 1.0};
    TWythoffPoint x(3, 0.0);
    for (size_t i = 0; i < 3; ++i) {
      double sum = d[i];
      for (size_t k = 0; k < i; ++k) sum -= n[i][k] * x[k];
      x[i] = sum / n[i][i];
    }
    return x;
  };
  const auto misfit = [&](double a, double b, double out[2]) {
    const TWythoffPoint x = pointOf(a, b);
    const double e01 = Distance(x, Reflect(Reflect(x, n[1]), n[0]));
    const double e12 = Distance(x, Reflect(Reflect(x, n[2]), n[1]));
    const double e02 = Distance(x, Reflect(Reflect(x, n[2]), n[0]));
    out[0] = e01 - e02;
    out[1] = e12 - e02;
  };
  double a = 1.0, b = 1.0;
  for (int step = 0; step < 50; ++step) {
    double f[2], fa[2], fb[2];
    const double h = 1e-7;
    misfit(a, b, f);
    misfit(a + h, b, fa);
    misfit(a, b + h, fb);
    const double j00 = (fa[0] - f[0]) / h, j01 = (fb[0] - f[0]) / h;
    const double j10 = (fa[1] - f[1]) / h, j11 = (fb[1] - f[1]) / h;
    const double det = j00 * j11 - j01 * j10;
    a -= (j11 * f[0] - j01 * f[1]) / det;
    b -= (j00 * f[1] - j10 * f[0]) / det;
  }
  return pointOf(a, b);
}

}  // namespace

std::vector<TMatrix> WythoffPolychoronVertices(uint32_t p, uint32_t q, uint32_t r, uint32_t rings, double radius) {
  return Scaled(WythoffPoints({p, q, r}, rings), radius);
}

std::vector<TMatrix> Snub24CellVertices(double radius) {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  std::vector<TQuad> quads;
  AddSignedPermutations({0, 1, phi, phi * phi}, true, quads);
  std::vector<TWythoffPoint> points;
  for (const TQuad& q : quads) points.push_back({q[0], q[1], q[2], q[3]});
  return Scaled(points, radius);
}

std::vector<TMatrix> GrandAntiprismVertices(double radius) {
  const std::vector<TMatrix> cell600 = RegularVertices(TRegularShape::cell600, 1.0);
  // A ring of ten: the great circle through a vertex and a neighbour; the other ring lies in the
  // plane square to that one.
  const TMatrix& a = cell600[0];
  uint32_t nearest = 1;
  for (uint32_t i = 1; i < cell600.size(); ++i) {
    if (Dot(cell600[i], a) > Dot(cell600[nearest], a)) nearest = i;
  }
  TMatrix b = cell600[nearest] - Dot(cell600[nearest], a) * a;
  b *= 1.0 / std::sqrt(SquaredNorm(b));
  std::vector<TWythoffPoint> kept;
  for (const TMatrix& v : cell600) {
    const double alongA = Dot(v, a), alongB = Dot(v, b);
    const double inPlane = alongA * alongA + alongB * alongB;
    if (std::fabs(inPlane - 1.0) < 1e-9 || inPlane < 1e-9) continue;
    kept.push_back({v.At(0), v.At(1), v.At(2), v.At(3)});
  }
  return Scaled(kept, radius);
}

std::vector<TMatrix> PolyhedralPrismVertices(uint32_t p, uint32_t q, uint32_t rings, double radius) {
  std::vector<TWythoffPoint> solid;
  if (rings != 0) {
    solid = WythoffPoints({p, q}, rings);
  } else {
    const std::vector<TWythoffPoint> normals = MirrorNormals({p, q});
    solid = Orbit(normals, SnubPoint(normals), true);
  }
  // Half the height is half the edge: the distance from the first point to its nearest.
  double edge = 1e300;
  for (size_t i = 1; i < solid.size(); ++i) edge = std::min(edge, Distance(solid[0], solid[i]));
  std::vector<TWythoffPoint> points;
  for (const double w : {edge / 2, -edge / 2}) {
    for (const TWythoffPoint& s : solid) points.push_back({s[0], s[1], s[2], w});
  }
  return Scaled(points, radius);
}

std::vector<TMatrix> DuoprismVertices(uint32_t p, uint32_t q, double radius) {
  // Each polygon's circumradius for edges of length 1.
  const double rp = 0.5 / std::sin(pi / p), rq = 0.5 / std::sin(pi / q);
  std::vector<TWythoffPoint> points;
  for (uint32_t i = 0; i < p; ++i) {
    for (uint32_t j = 0; j < q; ++j) {
      points.push_back({rp * std::cos(2 * pi * i / p), rp * std::sin(2 * pi * i / p), rq * std::cos(2 * pi * j / q),
                        rq * std::sin(2 * pi * j / q)});
    }
  }
  return Scaled(points, radius);
}

std::vector<TMatrix> AntiprismPrismVertices(uint32_t n, double radius) {
  // Corners alternately up and down around a circle, edges of length 1, the prism 1 high.
  const double r = 0.5 / std::sin(pi / n);
  const double h = std::sqrt(1.0 - 2 * r * r * (1 - std::cos(pi / n)));
  std::vector<TWythoffPoint> points;
  for (const double w : {0.5, -0.5}) {
    for (uint32_t k = 0; k < 2 * n; ++k) {
      points.push_back({r * std::cos(pi * k / n), r * std::sin(pi * k / n), (k % 2 ? -h : h) / 2, w});
    }
  }
  return Scaled(points, radius);
}
