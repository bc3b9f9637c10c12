/*
 * Generates the corners of four regular polytopes from closed formulas and hands them to the hull
 * builder, which finds the faces. A shape is a few base points, expanded by permutations and sign
 * changes and then scaled to the wanted radius. The order of the points becomes the vertex
 * numbering of the lattice.
 */
#include <cmath>
#include <vector>

#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "polytope/SignedPermutations.h"

namespace {

std::vector<TQuad> UnscaledVertices(TRegularShape shape) {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  const double root5 = std::sqrt(5.0);
  std::vector<TQuad> v;
  switch (shape) {
    case TRegularShape::cell16:
      AddSignedPermutations({1, 0, 0, 0}, false, v);
      break;
    case TRegularShape::cell24:
      AddSignedPermutations({1, 1, 0, 0}, false, v);
      break;
    case TRegularShape::cell600:
      // These rows give 8 + 16 + 96 = 120 points, all of squared length 4. The last needs even
      // permutations only: its coordinates differ in size, so all 24 would double its 96 points.
      AddSignedPermutations({2, 0, 0, 0}, false, v);
      AddSignedPermutations({1, 1, 1, 1}, false, v);
      AddSignedPermutations({phi, 1, 1 / phi, 0}, true, v);
      break;
    case TRegularShape::cell120:
      // The rows give 24 + 64 + 64 + 64 + 96 + 96 + 192 = 600 points, all of squared length 8.
      AddSignedPermutations({2, 2, 0, 0}, false, v);
      AddSignedPermutations({root5, 1, 1, 1}, false, v);
      AddSignedPermutations({phi, phi, phi, 1 / (phi * phi)}, false, v);
      AddSignedPermutations({phi * phi, 1 / phi, 1 / phi, 1 / phi}, false, v);
      AddSignedPermutations({phi * phi, 1 / (phi * phi), 1, 0}, true, v);
      AddSignedPermutations({root5, 1 / phi, phi, 0}, true, v);
      AddSignedPermutations({2, 1, phi, 1 / phi}, true, v);
      break;
  }
  return v;
}

}  // namespace

std::vector<TMatrix> RegularVertices(TRegularShape shape, double radius) {
  const std::vector<TQuad> unscaled = UnscaledVertices(shape);
  std::vector<TMatrix> vertices;
  for (const TQuad& p : unscaled) {
    // The rows of one shape share a length, so this scales them alike and keeps the shape.
    const double scale = radius / std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2] + p[3] * p[3]);
    vertices.push_back(Vector4(p[0] * scale, p[1] * scale, p[2] * scale, p[3] * scale));
  }
  return vertices;
}

const char* RegularShapeName(TRegularShape shape) {
  switch (shape) {
    case TRegularShape::cell16:
      return "16-cell";
    case TRegularShape::cell24:
      return "24-cell";
    case TRegularShape::cell600:
      return "600-cell";
    case TRegularShape::cell120:
      return "120-cell";
  }
  return "";
}

void BuildRegular(TRegularShape shape, double radius) {
  BuildFromVertices(RegularVertices(shape, radius), RegularShapeName(shape));
}
