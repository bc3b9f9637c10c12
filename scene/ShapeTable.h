#pragma once
// The shapes the scene can show, one row each. A shape's number is its row: the settings store
// its word, never the number, and the seed's seven keep their numbers (0 the Hypercube ... 6 the
// 120-cell) wherever one is logged or passed on.
#include <cstdint>

struct TShapeRow {
  const char* word;   // stored and on the command line, "cube"; compared ignoring case when read back
  const char* alias;  // a second command-line word, or nullptr
  const char* label;  // shown in the dialog, the settings description and the README
  void (*build)(double scale);  // builds the model (polytope/Polytope.h)
  double scale;       // the builder's size: about as large a picture for every shape
  double firstGrey;   // the grey of facet colour 0
};

inline constexpr int32_t shapeCount = 7;
extern const TShapeRow shapeTable[shapeCount];

// The rows the scene and the stored values name by number (ShapeTableTest checks their words).
inline constexpr int32_t hypercubeShape = 0;
inline constexpr int32_t simplexShape = 2;

// The row of a shape number; the first row (the Hypercube) for a number outside the table.
const TShapeRow& ShapeRow(int32_t shape);
