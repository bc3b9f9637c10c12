/*
 * Keeps one shape given as points and builds it on request. SetFileShape replaces points, name and
 * failure together; BuildFileShape hands over a scaled copy, and a failure empties the points, so
 * HasFileShape turns false.
 */
#include "scene/FileShape.h"

#include <utility>

#include "polytope/Polytope.h"

namespace {

struct TFileShape {
  std::vector<TMatrix> points;
  std::string name;
  std::string failure;
};

TFileShape& File() {
  static TFileShape file;
  return file;
}

// The regular shapes' radius (scene/ShapeTable.cpp).
constexpr double radius = 2.0;

}  // namespace

void SetFileShape(std::vector<TMatrix> points, std::string name) {
  File() = TFileShape{std::move(points), std::move(name), {}};
}

bool HasFileShape() { return !File().points.empty(); }

const std::string& FileShapeName() { return File().name; }

const std::string& FileShapeFailure() { return File().failure; }

bool BuildFileShape() {
  TFileShape& file = File();
  // Scaling a copy leaves the stored points at distance 1; scaled in place, a second build would
  // reach 4.
  std::vector<TMatrix> scaled = file.points;
  for (TMatrix& p : scaled) p *= radius;
  const char* failure = BuildFromPoints(scaled, fileShapeCellLimit);
  if (!failure) return true;
  // Only the points go: FileShapeName still answers after a failure.
  file.points.clear();
  file.failure = std::string("its hull ") +
                 (failure == tooManyCells
                      ? "has more than " + std::to_string(fileShapeCellLimit) + " cells"
                      : "could not be built (" + std::string(failure) + ")");
  return false;
}
