#include "scene/Stereographic.h"

#include <algorithm>
#include <cmath>

void ArcPoint(const double (&a)[4], const double (&b)[4], double t, double radius, double (&out)[4]) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    out[k] = a[k] + t * (b[k] - a[k]);
    sum += out[k] * out[k];
  }
  // A blend through the centre (opposite ends) has no direction: it stays where it is.
  if (!(sum > 0.0)) return;
  const double scale = radius / std::sqrt(sum);
  for (double& x : out) x *= scale;
}

TPoint3 StereographicImage(const double (&p)[4], double radius, double eyeDistance) {
  const double fromPole = std::max(radius + p[3], radius * 1e-6);
  const double scale = radius / fromPole / eyeDistance;
  return {p[0] * scale, p[1] * scale, p[2] * scale};
}

int32_t ArcSegments(double bulge) {
  // A quarter of a pixel off the arc at most: the steps of the line walk are larger.
  constexpr double offArc = 0.25;
  const double n = std::ceil(std::sqrt(bulge / offArc));
  if (!(n < maxArcSegments)) return maxArcSegments;  // NaN included
  return std::max(1, static_cast<int32_t>(n));
}
