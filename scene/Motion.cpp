#include "scene/Motion.h"

#include <cmath>

#include "linalg/PlaneRotation.h"
#include "scene/Scene.h"

namespace {

constexpr double twoPi = 6.283185307179586;

TMatrix Axis(uint32_t i) {
  TMatrix v(4, 1);
  v.At(i) = 1.0;
  return v;
}

// The columns of m made orthonormal again (Gram-Schmidt), so that a turn built from many small
// ones stays a rotation.
void Reorthonormalise(TMatrix& m) {
  for (uint32_t j = 0; j < 4; ++j) {
    for (uint32_t k = 0; k < j; ++k) {
      double dot = 0.0;
      for (uint32_t i = 0; i < 4; ++i) dot += m(i, j) * m(i, k);
      for (uint32_t i = 0; i < 4; ++i) m(i, j) -= dot * m(i, k);
    }
    double norm = 0.0;
    for (uint32_t i = 0; i < 4; ++i) norm += m(i, j) * m(i, j);
    norm = std::sqrt(norm);
    for (uint32_t i = 0; i < 4; ++i) m(i, j) /= norm;
  }
}

TMatrix Transposed(const TMatrix& m) {
  TMatrix t(m.Cols(), m.Rows());
  for (uint32_t r = 0; r < m.Rows(); ++r) {
    for (uint32_t c = 0; c < m.Cols(); ++c) t(c, r) = m(r, c);
  }
  return t;
}

// The motion's own turn, from where it set out.
TMatrix OwnTurn() {
  const double theta = scene.angle4d * degreesToRadians;
  switch (scene.motion) {
    case motionDouble:
      return PlaneRotation(scene.frame4d[1], scene.frame4d[0], theta) *
             PlaneRotation(scene.frame4d[3], scene.frame4d[2], theta);
    case motionTumble:
      if (scene.tumbleTurn.Rows() == 4) return scene.tumbleTurn;
      break;
    default:
      break;
  }
  return PlaneRotation(scene.frame4d[1], scene.frame4d[0], theta);
}

}  // namespace

double TumbleMeanRate(uint32_t k) {
  // No two alike.
  static constexpr double mean[6] = {0.45, 0.36, 0.55, 0.30, 0.50, 0.40};
  return k < 6 ? mean[k] : 0.0;
}

double TumbleRate(uint32_t k, double tick) {
  // Periods of drift, in ticks of 20 ms, with no common beat.
  static constexpr double period[6] = {9000.0, 11900.0, 14300.0, 7700.0, 13100.0, 10300.0};
  return k < 6 ? TumbleMeanRate(k) + 0.15 * std::sin(twoPi * tick / period[k] + k) : 0.0;
}

TMatrix MotionRotation() { return scene.motionCarried ? OwnTurn() * scene.motionStart : OwnTurn(); }

void CarryOnMotion() {
  // Before the scene's first setup (a web page's settings come first) the turn is still all
  // zeros, not a rotation: there is nothing to carry on from.
  if (scene.rotation4d.Rows() != 4 || Determinant(scene.rotation4d) < 0.5) return;
  // rotation4d = handTurn * own * start, all rotations: the start that keeps it under the new
  // motion's own turn.
  TMatrix automatic = scene.rotation4d;
  if (scene.handTurned) automatic = Transposed(scene.handTurn) * automatic;
  scene.motionStart = Transposed(OwnTurn()) * automatic;
  Reorthonormalise(scene.motionStart);
  scene.motionCarried = true;
}

void StepTumble(double speed) {
  if (scene.tumbleTurn.Rows() != 4) ResetTumble();
  TMatrix step(4, 4);
  step.SetScaledIdentity(1.0);
  for (uint32_t k = 0; k < 6; ++k) {
    const double rate = scene.tumbleRatesGiven ? scene.tumbleRates[k] : TumbleRate(k, scene.tumbleTick);
    const double angle = speed * rate * degreesToRadians;
    if (angle != 0.0) step = PlaneRotation(Axis(tumblePlanes[k][1]), Axis(tumblePlanes[k][0]), angle) * step;
  }
  scene.tumbleTurn = step * scene.tumbleTurn;
  Reorthonormalise(scene.tumbleTurn);
  scene.tumbleTick += 1.0;
}

void ResetTumble() {
  scene.tumbleTurn = TMatrix(4, 4);
  scene.tumbleTurn.SetScaledIdentity(1.0);
  scene.tumbleTick = 0.0;
}
