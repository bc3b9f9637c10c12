#pragma once
// The stereographic view: the 3-sphere through the shape's corners, turned, carried to 3-space
// from its pole opposite the 4D eye. Great circles of the sphere become circles (or lines), so
// an edge, taken as the arc of the sphere between its ends, becomes a circular arc; cells near
// the pole grow without bound.
#include <cstdint>

#include "view/Camera.h"

// The point a fraction t (0 to 1) along the sphere's shorter arc from a to b, both at distance
// radius from the centre: their straight blend pushed out onto the sphere.
void ArcPoint(const double (&a)[4], const double (&b)[4], double t, double radius, double (&out)[4]);
// A point of the sphere of radius radius, seen from its pole (0, 0, 0, -radius) in the
// hyperplane w = 0, scaled by 1 / eyeDistance as the perspective view scales that hyperplane:
// the point nearest the eye goes to the centre, the equator keeps its place, and a point within
// a millionth of the radius from the pole is held at that distance.
TPoint3 StereographicImage(const double (&p)[4], double radius, double eyeDistance);
// The segments of a polyline that follows an arc closely enough to look round at any size: the
// arc's middle lies bulge pixels off its chord on the screen, and each of n segments of a
// circular arc lies about bulge / n^2 off its own piece. At least one, at most maxArcSegments.
constexpr int32_t maxArcSegments = 256;
int32_t ArcSegments(double bulge);
