#include "scene/ShapeTable.h"

#include "polytope/Polytope.h"

namespace {

void BuildCube(double size) { BuildHypercube(size, false); }
void BuildBrick(double size) { BuildHypercube(size, true); }
void Build16Cell(double radius) { BuildRegular(TRegularShape::cell16, radius); }
void Build24Cell(double radius) { BuildRegular(TRegularShape::cell24, radius); }
void Build600Cell(double radius) { BuildRegular(TRegularShape::cell600, radius); }
void Build120Cell(double radius) { BuildRegular(TRegularShape::cell120, radius); }

}  // namespace

// The regular shapes and the Simplex reach as far from the centre as the Hypercube's corners.
const TShapeRow shapeTable[shapeCount] = {
    {"cube", "hypercube", "Hypercube", BuildCube, 1.0, 0.4},
    {"brick", nullptr, "Brick", BuildBrick, 1.0, 0.4},
    {"simplex", nullptr, "Simplex", BuildSimplex, 2.0, 0.9},
    {"16-cell", nullptr, "16-cell", Build16Cell, 2.0, 0.4},
    {"24-cell", nullptr, "24-cell", Build24Cell, 2.0, 0.4},
    {"600-cell", nullptr, "600-cell", Build600Cell, 2.0, 0.4},
    {"120-cell", nullptr, "120-cell", Build120Cell, 2.0, 0.4},
};

const TShapeRow& ShapeRow(int32_t shape) {
  return shape >= 0 && shape < shapeCount ? shapeTable[shape] : shapeTable[0];
}
