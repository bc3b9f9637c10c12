#include "scene/FrameTick.h"

#include <algorithm>
#include <cmath>

#include "linalg/PlaneRotation.h"
#include "platform/Platform.h"
#include "scene/Drawing.h"
#include "scene/HandTurn.h"
#include "scene/Motion.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

// Only the first full-screen window or the preview advances the shared angles, and none while
// the shape is turned by hand.
bool AdvancesAnimation(const TSaverWindow& window) { return window.monitorIndex <= 0 && !scene.dragging; }

void StepRotation4d(TSaverWindow& window) {
  const double speed = scene.speed;
  window.needsRedraw = true;
  // Back onto the speed's grid, so that every full turn ends on exactly 0 even after a change
  // of speed.
  scene.angle4d = std::floor(scene.angle4d / speed + 0.5) * speed;
  if (AdvancesAnimation(window)) {
    scene.angle4d += speed;
    if (scene.motion == motionTumble) StepTumble(speed);
    if (scene.angle4d >= 360.0) {
      scene.angle4d -= 360.0;
      if (!scene.holdRotation) ++scene.turns;
    }
    if (scene.changeRotation && scene.angle4d == 0.0) {
      scene.changeRotation = false;
      scene.turns = 0;
      ChooseRotationPlane();
    } else if (scene.turns >= 2) {
      scene.turns = 0;
      ChooseRotationPlane();
    }
  }
  ComposeRotation4d();
}

void StepCameraOrbit(TSaverWindow& window) {
  window.needsRedraw = true;
  if (AdvancesAnimation(window)) scene.angle3d += scene.speed3d;
  scene.rotation3d =
      PlaneRotation(scene.axis3d[1], scene.axis3d[0], scene.angle3d * degreesToRadians);
  scene.eyeRotated = scene.rotation3d * scene.eyeBase;
  scene.cameraEye.x = scene.eyeRotated.At(0);
  scene.cameraEye.y = scene.eyeRotated.At(1);
  scene.cameraEye.z = scene.eyeRotated.At(2);
  window.camera.eye = scene.cameraEye;
  window.camera.UpdateView();
}

// Makes v orthogonal to everything P projects onto, and to extra when given, then of unit
// length; a draw that leaves nothing is repeated.
void DrawOrthogonal(TMatrix& v, const TMatrix* P, const TMatrix* extra) {
  double length = 0.0;
  do {
    RandomUnitVector4(v);
    if (P) v -= *P * v;
    if (extra) v -= *extra * Dot(v, *extra);
    length = std::sqrt(SquaredNorm(v));
  } while (length == 0.0);
  v *= 1.0 / length;
}

bool SameMatrix(const TMatrix& a, const TMatrix& b) {
  if (a.Rows() != b.Rows() || a.Cols() != b.Cols()) return false;
  return std::equal(a.Data(), a.Data() + a.Rows() * a.Cols(), b.Data());
}

bool SceneMoves() { return scene.speed != 0.0 || scene.rotate3d; }

void StepAnimation(TSaverWindow& window) {
  if (scene.speed != 0.0) StepRotation4d(window);
  if (scene.rotate3d) StepCameraOrbit(window);
}

}  // namespace

// A tick at rest would also leave the edge order as it found it.
bool WindowAtRest(const TSaverWindow& window) {
  return !SceneMoves() && !window.needsRedraw && !window.restingOrder.empty() &&
         window.restingOrder == scene.edgeOrder && SameMatrix(window.restingRotation, scene.rotation4d);
}

void RandomUnitVector4(TMatrix& v) {
  constexpr double scale = 1.0 / 1073741824.0;  // 2^-30
  double u[4];
  double sum = 0.0;
  do {
    sum = 0.0;
    for (double& element : u) {
      const int r1 = Platform().Random15();
      const int r2 = Platform().Random15();
      element = ((r1 * 32768.0) + r2) * scale * 2.0 - 1.0;
      sum += element * element;
    }
  } while (sum > 1.0);
  v = Vector4(u[0], u[1], u[2], u[3]);
  v *= 1.0 / std::sqrt(SquaredNorm(v));
}

void ChooseRotationPlane() {
  TMatrix* frame = scene.frame4d;
  RandomUnitVector4(frame[0]);
  DrawOrthogonal(frame[1], nullptr, &frame[0]);
  const TMatrix P = PlaneProjection(frame[0], frame[1]);
  DrawOrthogonal(frame[2], &P, nullptr);
  DrawOrthogonal(frame[3], &P, &frame[2]);

  const TMatrix* pairs[5][2] = {{&frame[2], &frame[0]},
                                {&frame[2], &frame[1]},
                                {&frame[2], &frame[3]},
                                {&frame[3], &frame[0]},
                                {&frame[3], &frame[1]}};
  for (const auto& pair : pairs) {
    if (std::fabs(Dot(*pair[0], *pair[1])) > 1e-6) {
      Platform().Beep(TBeep::Warning);
      break;
    }
  }
}

void SkipFrameTick(TSaverWindow& window) {
  if (!WindowAtRest(window)) StepAnimation(window);
}

void FrameTick(TSaverWindow& window) {
  if (WindowAtRest(window)) return;
  StepAnimation(window);

  RotateVertices();
  ProjectTo3D(scene.projected3d, window.camera);
  ProjectToWindow(scene.projected2d, window.camera);

  ClassifyFaces();
  // Once a pass from a still position leaves the order as it was, every further pass from that
  // position would too, and the window comes to rest.
  const bool still = !SceneMoves();
  if (still) window.restingOrder = scene.edgeOrder;
  OrderEdges();
  if (still && window.restingOrder == scene.edgeOrder) {
    window.restingRotation = scene.rotation4d;
  } else {
    window.restingOrder.clear();
  }

  if (window.needsRedraw) DrawFrame(window);
}
