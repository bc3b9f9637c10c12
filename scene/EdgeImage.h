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
bool EdgeImagesCross(const TEdgeImage& A, const TEdgeImage& B, double& s, double& t);
// Where the images of A and B cross: 1 if B lies behind A there, 2 if not, 0 when they do not
// cross (or are parallel, or one of them is a single point).
int CompareEdgeImages(const TEdgeImage& A, const TEdgeImage& B);
