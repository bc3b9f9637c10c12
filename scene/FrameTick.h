#pragma once
// One 20 ms step of the animation for one saver window: advance the angles (first window
// only), rebuild the rotations, project, classify and, when anything changed, draw.
#include "linalg/Matrix.h"
#include "scene/WindowRecord.h"

void FrameTick(TSaverWindow& window);
// Whether the window is at rest: its next tick would project and classify exactly as its last
// one did and draw nothing, so it is left out.
bool WindowAtRest(const TSaverWindow& window);
// Rewrites frame4d with a new random orthonormal frame; [0] and [1] span the rotation plane.
void ChooseRotationPlane();
// v := a random 4x1 unit vector, uniform on the sphere.
void RandomUnitVector4(TMatrix& v);
