#pragma once
// Carries every vertex of the model through the three copies of the scene: turned in 4-space,
// seen from the 4D eye into camera space, then through the window's camera to window pixels.
#include "polytope/Polytope.h"
#include "view/Camera.h"

// rotated4d := rotation4d applied to every vertex of the model.
void RotateVertices();
// copy (projected3d) := its parent's vertices seen from eye4d, then in the camera's coordinates.
void ProjectTo3D(TPolytopeView& copy, TCamera& camera);
// copy (projected2d) := its parent's camera-space vertices in whole window pixels, y upwards.
void ProjectToWindow(TPolytopeView& copy, TCamera& camera);
