#pragma once
// Rotations in the plane of two vectors, in any dimension, and small vector builders.
#include "linalg/Matrix.h"

// The angles of the motion are kept in degrees; a rotation takes radians.
inline constexpr double degreesToRadians = 0.017453292519943295;

TMatrix PlaneProjection(const TMatrix& a, const TMatrix& b);
TMatrix PlaneGenerator(const TMatrix& a, const TMatrix& b);
TMatrix PlaneRotation(const TMatrix& a, const TMatrix& b, double theta);  // theta in radians
TMatrix Vector3(double x, double y, double z);
TMatrix Vector4(double x, double y, double z, double w);
