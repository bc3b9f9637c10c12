/*
 * Accumulates pointer drags into scene.handTurn and lays it over the automatic motion. Press
 * raises scene.dragging, which holds the shared angles still; Move adds to the turn and recomposes
 * rotation4d. Release lets the motion run again.
 */
#include "scene/HandTurn.h"

#include "linalg/PlaneRotation.h"
#include "scene/Motion.h"
#include "scene/Scene.h"
#include "scene/WindowRecord.h"

namespace {

TMatrix Axis(uint32_t i) {
  TMatrix v(4, 1);
  v.At(i) = 1.0;
  return v;
}

// Every window shows the new turn, moving or not.
void RedrawWindows() {
  for (const auto& window : windowList) {
    if (window) window->needsRedraw = true;
  }
  WakeWindows();
}

}  // namespace

void ComposeRotation4d() {
  scene.rotation4d = MotionRotation();
  if (scene.handTurned) scene.rotation4d = scene.handTurn * scene.rotation4d;
}

void AddHandTurn(uint32_t i, uint32_t j, double degrees) {
  if (degrees == 0.0) return;
  const TMatrix turn = PlaneRotation(Axis(i), Axis(j), degrees * degreesToRadians);
  if (!scene.handTurned) scene.handTurn.SetScaledIdentity(1.0);
  // Multiplying on the left applies the new turn after the earlier ones, about the fixed axes
  // rather than the turned shape's own.
  scene.handTurn = turn * scene.handTurn;
  scene.handTurned = true;
}

void THandDrag::Press(int32_t x, int32_t y, bool in3d) {
  if (active) return;
  active = true;
  turn3d = in3d;
  lastX = x;
  lastY = y;
  scene.dragging = true;
}

void THandDrag::Move(int32_t x, int32_t y) {
  if (!active) return;
  const double dx = static_cast<double>(x) - lastX, dy = static_cast<double>(y) - lastY;
  lastX = x;
  lastY = y;
  if (dx == 0.0 && dy == 0.0) return;
  const uint32_t depthAxis = turn3d ? 2 : 3;
  AddHandTurn(0, depthAxis, dx * handTurnPerPixel);
  // With y downwards, a drag of 10 pixels up gives dy = -10 and a turn of +5 degrees.
  AddHandTurn(1, depthAxis, -dy * handTurnPerPixel);
  ComposeRotation4d();
  RedrawWindows();
}

void THandDrag::Release() {
  if (!active) return;
  active = false;
  scene.dragging = false;
  RedrawWindows();
}
