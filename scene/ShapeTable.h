#pragma once
// The shapes the scene can show, one row each. A shape's number is its row: the settings store
// its word, never the number, and the seed's seven keep their numbers (0 the Hypercube ... 6 the
// 120-cell) wherever one is logged or passed on.
#include <cstdint>
#include <vector>

// The families the shapes are listed under, in the order of the lists.
enum class TShapeFamily : uint8_t { cell5, tesseract, cell24, cell120, other, prism, duoprism, antiprismPrism };
inline constexpr int32_t shapeFamilyCount = 8;
// "5-cell family", "tesseract family", ... "antiprismatic prisms".
const char* ShapeFamilyLabel(TShapeFamily family);

// The numbers a generated shape's builder reads: the Coxeter diagram [a,b,c] and its ringed nodes
// (bit 0 the first) of a Wythoffian shape, a polyhedral prism's [a,b] and rings (0 the snub), a
// duoprism's a and b, an antiprismatic prism's a.
struct TShapeForm {
  uint32_t a = 0, b = 0, c = 0, rings = 0;
};

struct TShapeRow {
  const char* word;   // stored and on the command line, "cube"; compared ignoring case when read back
  const char* alias;  // a second command-line word, or nullptr
  const char* label;  // shown in the dialog, the settings description and the README
  void (*build)(const struct TShapeRow& row);  // builds the model (polytope/Polytope.h)
  double scale;       // the builder's size: about as large a picture for every shape
  double firstGrey;   // the grey of facet colour 0
  TShapeFamily family;
  TShapeForm form;
};

inline constexpr int32_t shapeCount = 128;
inline constexpr int32_t seedShapeCount = 7;  // rows 0 to 6, the Hypercube to the 120-cell
extern const TShapeRow shapeTable[shapeCount];

// The rows the scene and the stored values name by number (ShapeTableTest checks their words).
inline constexpr int32_t hypercubeShape = 0;
inline constexpr int32_t simplexShape = 2;

// The row of a shape number; the first row (the Hypercube) for a number outside the table.
const TShapeRow& ShapeRow(int32_t shape);
// The shape numbers in the order the shape lists show them: family by family, each in the table's
// order.
std::vector<int32_t> ShapesByFamily();
