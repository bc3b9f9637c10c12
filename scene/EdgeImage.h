#pragma once
// An edge's window image (first end and the step to the other, in pixels) and the camera-space
// depths of its ends, as the comparison of two edges reads them.
#include <cstdint>

struct TEdgeImage {
  double x0, y0, dx, dy;
  double z0, z1;
};

// Edge e of FL_[1] as this tick's projected2d and projected3d show it.
TEdgeImage EdgeImage(uint32_t e);
// Whether the images of A and B cross (ends included), at A's fraction s and B's fraction t.
// False for parallel images and for an image that is a single point.
// Inline: the edge order of a large shape asks it for thousands of pairs a tick.
inline bool EdgeImagesCross(const TEdgeImage& A, const TEdgeImage& B, double& s, double& t) {
  if (A.dx * A.dx + A.dy * A.dy <= 0.0 || B.dx * B.dx + B.dy * B.dy <= 0.0) return false;
  const double d0x = B.x0 - A.x0, d0y = B.y0 - A.y0;
  const double K = B.dx * A.dy - B.dy * A.dx;
  if (K == 0.0) return false;
  s = (d0y * B.dx - d0x * B.dy) / K;
  t = (d0y * A.dx - d0x * A.dy) / K;
  return !(s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0);
}
// Where the images of A and B cross: 1 if B lies behind A there, 2 if not, 0 when they do not
// cross (or are parallel, or one of them is a single point).
int CompareEdgeImages(const TEdgeImage& A, const TEdgeImage& B);
