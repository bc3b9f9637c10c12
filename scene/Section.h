#pragma once
// The cross-section of the turned shape by a hyperplane across the 4D view axis (w = level in
// the coordinates of rotated4d): a convex polyhedron whose corners lie where the shape's edges
// cross the hyperplane, whose edges lie where its 2-faces do and whose faces where its cells do.
#include <array>
#include <cstdint>
#include <vector>

#include "linalg/Matrix.h"

struct TSectionEdge {
  uint32_t a = 0, b = 0;          // corners
  uint32_t cells[2] = {0, 0};     // the cells of the 2-face it cuts: the faces on either side
};

struct TSectionFace {
  uint32_t cell = 0;              // the cell of FL_[3] it cuts
  uint32_t first = 0, count = 0;  // its corners, in order around it, in TSection::corners
};

struct TSection {
  std::vector<std::array<double, 4>> points;  // one per edge that crosses, on the hyperplane
  std::vector<TSectionEdge> edges;
  std::vector<TSectionFace> faces;
  std::vector<uint32_t> corners;
  // Work from cut to cut: by edge of the model its point, by 2-face its edge (-1 for none).
  std::vector<int32_t> pointOfEdge, edgeOfFace;
};

// Cuts the model whose vertices lie at V (4x1 columns, in the model's order) by w = level. A
// vertex on the hyperplane counts as above it, so the cut is that of a hyperplane a hair below:
// its corners may coincide, but its faces always close. A hyperplane beyond the shape leaves
// the section empty.
void CutSection(const std::vector<TMatrix>& V, double level, TSection& section);

// The lowest and highest w of V.
void ExtentAlongW(const std::vector<TMatrix>& V, double& low, double& high);
// The level of the sweep at phase (degrees): from near low at 0 through the middle at 90 to
// near high at 180, and back, smoothly, never quite touching either end.
double SweepLevel(double low, double high, double phaseDegrees);
