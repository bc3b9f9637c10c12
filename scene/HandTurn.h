#pragma once
// Turning the shape by hand: a drag in a window that belongs to the user (not to the saver's
// host). A drag with the 4D button turns in 4-space, its horizontal part in the plane of the
// first and fourth axes and its vertical part in the plane of the second and fourth; a drag with
// the 3D button (or with Shift) turns the 3D image, in the planes of the first and third axes and
// of the second and third. The turn given stays when the button is let go, and the automatic
// rotation goes on from there.
#include <cstdint>

#include "linalg/Matrix.h"

// Degrees of turn per pixel of drag.
constexpr double handTurnPerPixel = 0.5;

class THandDrag {
 public:
  // A button went down at (x, y), window pixels with y downwards; turn3d for the 3D button or
  // Shift. A press while a drag runs is left out.
  void Press(int32_t x, int32_t y, bool turn3d);
  // The pointer moved to (x, y): the drag turns the shape by the way moved since the last point.
  void Move(int32_t x, int32_t y);
  // The button came up: the automatic rotation takes over from the turn given.
  void Release();
  bool Active() const { return active; }

 private:
  bool active = false;
  bool turn3d = false;
  int32_t lastX = 0, lastY = 0;
};

// rotation4d := the hand's turn after the automatic one, the plane rotation of frame4d by angle4d.
void ComposeRotation4d();
// A turn in the plane of axes i and j (0 to 3) of 4-space by degrees, added to the hand's turn.
void AddHandTurn(uint32_t i, uint32_t j, double degrees);
