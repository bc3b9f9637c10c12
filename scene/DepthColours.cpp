#include "scene/DepthColours.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "polytope/Polytope.h"
#include "scene/FaceCorners.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

// Eleven evenly spaced stops from far to near, each about as much lighter than the last, from
// blue-violet through blue-green and green to yellow; the ramp between them is linear in sRGB.
constexpr unsigned char stops[11][3] = {{68, 1, 84},    {72, 36, 117},  {65, 68, 135},  {53, 95, 141},
                                        {42, 120, 142}, {33, 145, 140}, {34, 168, 132}, {68, 191, 112},
                                        {122, 209, 81}, {189, 223, 38}, {253, 231, 37}};

std::array<TColour, depthRampSize> MakeRamp() {
  std::array<TColour, depthRampSize> ramp{};
  for (int32_t i = 0; i < depthRampSize; ++i) {
    const double at = 10.0 * i / (depthRampSize - 1);
    const int low = std::min(static_cast<int>(at), 9);
    const double t = at - low;
    uint32_t channel[3];
    for (int k = 0; k < 3; ++k) {
      channel[k] = static_cast<uint32_t>(std::lround(stops[low][k] + t * (stops[low + 1][k] - stops[low][k])));
    }
    ramp[static_cast<size_t>(i)] = MakeColour(channel[0], channel[1], channel[2]);
  }
  return ramp;
}

const std::array<TColour, depthRampSize> ramp = MakeRamp();

// How far a vertex lies from the 4D eye: along the fourth axis in a parallel view, else straight.
double EyeDistance(const double (&v)[4]) {
  const TMatrix& eye = scene.eye4d;
  if (scene.parallel4d) return eye.At(3) - v[3];
  double sum = 0.0;
  for (uint32_t k = 0; k < 4; ++k) sum += (v[k] - eye.At(k)) * (v[k] - eye.At(k));
  return std::sqrt(sum);
}

// The shape's radius: no vertex lies further from the centre.
double ShapeRadius() {
  double largest = 0.0;
  for (const TMatrix& v : model.V) largest = std::max(largest, SquaredNorm(v));
  return std::sqrt(largest);
}

// The radius of the shape the last FindDepthPositions saw.
double radiusSeen = 0.0;

}  // namespace

const TColour* const depthRamp = ramp.data();

void FindDepthPositions() {
  const std::vector<TMatrix>& vertices = scene.rotated4d.V;
  radiusSeen = ShapeRadius();
  scene.depthPosition.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const TMatrix& v = vertices[i];
    const double p[4] = {v.At(0), v.At(1), v.At(2), v.At(3)};
    scene.depthPosition[i] = DepthPositionAt(p);
  }
}

double DepthPositionAt(const double (&p)[4]) {
  const double radius = radiusSeen;
  const double centre = std::sqrt(SquaredNorm(scene.eye4d));
  const double nearest = centre - radius, span = std::max(2.0 * radius, 1e-12);
  const double t = 1.0 - (EyeDistance(p) - nearest) / span;
  return std::clamp(t, 0.0, 1.0) * (depthRampSize - 1);
}

TLineStyle DepthEdgeStyle(uint32_t e, int32_t scale) {
  const TFace& edge = model.FL_[1][e];
  TLineStyle style;
  style.width = PenStyle(scene.edgePen[e]).width * scale;
  style.ramp = depthRamp;
  style.count = depthRampSize;
  style.from = scene.depthPosition[BoundaryFace(edge, 0).anchor];
  style.to = scene.depthPosition[BoundaryFace(edge, 1).anchor];
  return style;
}

TColour DepthFaceColour(uint32_t f, double shade) {
  return DepthColourAt(FaceCornerMean(f, [](uint32_t v) { return scene.depthPosition[v]; }), shade);
}

TColour DepthColourAt(double position, double shade) {
  // In steps of faceDepthStep: a face keeps its colour from frame to frame until its depth has
  // changed by a step, so that the inside of a face can stay unsent, as it does while its shade holds.
  constexpr int32_t faceDepthStep = 4;
  const auto step = static_cast<int32_t>(std::lround(position / faceDepthStep)) * faceDepthStep;
  const TColour colour = ramp[static_cast<size_t>(std::clamp(step, 0, depthRampSize - 1))];
  const double I = ShadeBrightness(shade) / 255.0;
  const auto part = [&](int shift) { return static_cast<uint32_t>((colour >> shift & 0xFFu) * I); };
  return MakeColour(part(0), part(8), part(16));
}
