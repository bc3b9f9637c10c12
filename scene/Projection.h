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

// One point of 4-space (x, y, z, w) as ProjectTo3D carries a vertex, in camera space.
TPoint3 ProjectPointTo3D(const double (&p)[4], const TCamera& camera);
// A point of the 3D view (before the camera) in camera space.
TPoint3 ToCameraSpace(const TPoint3& q, const TCamera& camera);
// A camera-space point in window pixels, y upwards, as ProjectToWindow gives a vertex before it
// rounds; a point at the camera's own depth has none (an infinity or NaN).
TPoint2 ProjectPointToWindow(const TPoint3& p, const TCamera& camera);
