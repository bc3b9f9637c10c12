#pragma once
// The user's own shape: the points of a shape file (input/ShapeFile.h), shown in place of the
// shape setting's row while there are any. The scene builds it from the corners of their hull.
#include <cstddef>
#include <string>
#include <vector>

#include "linalg/Matrix.h"

// The most cells a file's shape may have: more would take the hull seconds (the largest
// uniform polytope, the omnitruncated 120-cell, has 2 640).
inline constexpr size_t fileShapeCellLimit = 3000;

// The file's points (4x1 columns about the origin, the farthest at distance 1) and its name for
// messages; no points: no file shape.
void SetFileShape(std::vector<TMatrix> points, std::string name);
bool HasFileShape();
const std::string& FileShapeName();

// Builds the file's shape, as large as the regular shapes; false when its hull fails, and then
// the file shape is dropped (HasFileShape is false), FileShapeFailure says why and the caller
// builds another shape.
bool BuildFileShape();
// Why the last build of a file shape failed, for a user; empty when none has failed since the
// last SetFileShape.
const std::string& FileShapeFailure();
