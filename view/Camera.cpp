/*
 * Derives a view matrix and a window-to-viewport scale and offset from a camera's public fields.
 * Nothing is recomputed when a field changes: after setting eye, lookAt or up call UpdateView, and
 * after setting window or viewport call UpdateMapping. TransformPoint applies one such 4x4 matrix
 * to a point.
 */
#include "view/Camera.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

TPoint3 Minus(const TPoint3& a, const TPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

TPoint3 CrossProduct(const TPoint3& a, const TPoint3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double DotProduct(const TPoint3& a, const TPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TPoint3 Divided(const TPoint3& a, double d) { return {a.x / d, a.y / d, a.z / d}; }

void SetIdentity(double (&m)[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
  }
}

void SetRow(double (&row)[4], const TPoint3& axis, const TPoint3& eye) {
  row[0] = axis.x;
  row[1] = axis.y;
  row[2] = axis.z;
  // Moves the eye to the origin along this axis.
  row[3] = -DotProduct(axis, eye);
}

}  // namespace

TRect::TRect(double x1, double y1, double x2, double y2) {
  min.x = x2 < x1 ? x2 : x1;
  max.x = x2 > x1 ? x2 : x1;
  min.y = y2 < y1 ? y2 : y1;
  max.y = y2 > y1 ? y2 : y1;
}

TCamera::TCamera() {
  SetIdentity(model);
  SetIdentity(view);
  Reset();
}

void TCamera::Reset() {
  eye = {0.0, 0.0, 1.0};
  lookAt = {0.0, 0.0, 0.0};
  up = {0.0, 1.0, 0.0};
  SetIdentity(model);
  SetIdentity(view);
  focal = 1.0;
  window = TRect(-1.0, -1.0, 1.0, 1.0);
  viewport = TRect(0.0, 0.0, 1.0, 1.0);
  UpdateMapping();
  UpdateView();
  UpdateMapping();
}

// Builds right-handed axes: n points from lookAt back to the eye, u to the right, v up. The
// negative divisor turns n x up into up x n. With Reset's values n is (0,0,1), w is (-1,0,0), u is
// (1,0,0) and v is (0,1,0). The eye must differ from lookAt and up must not be parallel to n, or a
// length of zero is divided by.
void TCamera::UpdateView() {
  const TPoint3 d = Minus(eye, lookAt);
  const TPoint3 n = Divided(d, std::sqrt(DotProduct(d, d)));
  const TPoint3 w = CrossProduct(n, up);
  const TPoint3 u = Divided(w, -std::sqrt(DotProduct(w, w)));
  const TPoint3 v = CrossProduct(n, u);
  SetRow(view[0], u, eye);
  SetRow(view[1], v, eye);
  SetRow(view[2], n, eye);
  view[3][0] = 0.0;
  view[3][1] = 0.0;
  view[3][2] = 0.0;
  view[3][3] = 1.0;
}

void TCamera::UpdateMapping() {
  const double sx = (viewport.max.x - viewport.min.x) / (window.max.x - window.min.x);
  const double sy = (viewport.max.y - viewport.min.y) / (window.max.y - window.min.y);
  scale = {sx, sy};
  offset = {viewport.min.x - sx * window.min.x, viewport.min.y - sy * window.min.y};
}

TPoint3 TransformPoint(const double (&M)[4][4], const TPoint3& p) {
  double t[4];
  for (int i = 0; i < 4; ++i) t[i] = M[i][0] * p.x + M[i][1] * p.y + M[i][2] * p.z + M[i][3];
  if (t[3] == 0.0) {
    std::printf("t[3] = 0\n");
    std::exit(0);
  }
  return {t[0] / t[3], t[1] / t[3], t[2] / t[3]};
}
