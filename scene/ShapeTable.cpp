/*
 * Holds the whole shape catalogue as constant data, with each row pairing its names and sizes with
 * a function that builds it. Building goes through the row: the caller picks one with ShapeRow and
 * calls its build pointer with that same row, so the small functions here can read their scale,
 * form and label from it. The generated shapes get their vertices first and pass them to
 * BuildFromVertices, while the first seven rows use direct builders. A row's position is its shape
 * number, so inserting or moving a row renumbers those after it. The rows fill shapeCount exactly:
 * 7 direct, 39 Wythoffian, 2 special, 17 prisms, 54 duoprisms and 9 antiprismatic prisms make 128.
 */
#include "scene/ShapeTable.h"

#include "polytope/Polytope.h"
#include "polytope/UniformVertices.h"

namespace {

// These adapters give every builder the one signature that the row's build pointer needs. The cube
// and the brick share a builder and differ only in its flag. Their scale is 1.0 where the other
// rows have 2.0: a corner at (1, 1, 1, 1) lies sqrt(4) = 2 from the centre, so the sizes agree.
void BuildCube(const TShapeRow& row) { BuildHypercube(row.scale, false); }
void BuildBrick(const TShapeRow& row) { BuildHypercube(row.scale, true); }
void BuildFiveCell(const TShapeRow& row) { BuildSimplex(row.scale); }
// The four regular shapes below differ only in the enumerator they pass; form is left empty in
// their rows, as nothing here reads it.
void Build16Cell(const TShapeRow& row) { BuildRegular(TRegularShape::cell16, row.scale); }
void Build24Cell(const TShapeRow& row) { BuildRegular(TRegularShape::cell24, row.scale); }
void Build600Cell(const TShapeRow& row) { BuildRegular(TRegularShape::cell600, row.scale); }
void Build120Cell(const TShapeRow& row) { BuildRegular(TRegularShape::cell120, row.scale); }

// The numbers a, b, c choose the symmetry and the bits of rings choose the shape within it.
// Counting from the other end gives the dual's shapes: with [4,3,3], 0b0011 rings the first two
// nodes for the truncated tesseract, and 0b1100 the last two for the truncated 16-cell. That is
// why the 16-cell and 600-cell rows need no diagram of their own.
void BuildWythoff(const TShapeRow& row) {
  const TShapeForm& f = row.form;
  BuildFromVertices(WythoffPolychoronVertices(f.a, f.b, f.c, f.rings, row.scale), row.label);
}
// These two have no diagram to read, so the scale alone fixes their vertices.
void BuildSnub24Cell(const TShapeRow& row) { BuildFromVertices(Snub24CellVertices(row.scale), row.label); }
void BuildGrandAntiprism(const TShapeRow& row) { BuildFromVertices(GrandAntiprismVertices(row.scale), row.label); }
// Only three ring bits count here, for the nodes of the polyhedron's diagram [a,b]; c stays 0.
// With [4,3], 0b100 gives the octahedral prism and 0b010 the cuboctahedral one, while rings 0
// picks the snub cubic prism rather than an empty shape.
void BuildPolyhedralPrism(const TShapeRow& row) {
  const TShapeForm& f = row.form;
  BuildFromVertices(PolyhedralPrismVertices(f.a, f.b, f.rings, row.scale), row.label);
}
// Here a and b are the side counts of the two polygons, not diagram numbers as in the builders
// above.
void BuildDuoprism(const TShapeRow& row) {
  BuildFromVertices(DuoprismVertices(row.form.a, row.form.b, row.scale), row.label);
}
// One number is enough: a is the side count of the antiprism's base, and the form's other numbers
// keep their default 0.
void BuildAntiprismPrism(const TShapeRow& row) {
  BuildFromVertices(AntiprismPrismVertices(row.form.a, row.scale), row.label);
}

using F = TShapeFamily;

}  // namespace

// The word of a named shape is its label with hyphens for spaces.
#define WYTHOFF(word, label, family, a, b, c, rings) \
  {word, nullptr, label, BuildWythoff, 2.0, 0.4, family, {a, b, c, rings}}
// The macro's values are matched to TShapeRow by position, so a change in the order of its fields
// must be made in all four macros and in the rows written out by hand.
#define PRISM(word, label, a, b, rings) {word, nullptr, label, BuildPolyhedralPrism, 2.0, 0.4, F::prism, {a, b, 0, rings}}
// The word and label are made from the arguments' own spelling: DUOPRISM(3, 4) gives
// "3-4-duoprism" and "3-4 duoprism". The arguments must therefore be plain numerals, since a named
// constant would put its name into the text. The table lists each pair once, smaller number first,
// because swapping the two gives the same shape.
#define DUOPRISM(p, q) {#p "-" #q "-duoprism", nullptr, #p "-" #q " duoprism", BuildDuoprism, 2.0, 0.4, F::duoprism, {p, q}}
// The name must be a string literal, as it is joined to its neighbours at compile time: "square"
// gives "square-antiprismatic-prism". Nothing ties n to the name, so the two have to be kept in
// step by hand.
#define ANTIPRISM_PRISM(n, name) \
  {name "-antiprismatic-prism", nullptr, name " antiprismatic prism", BuildAntiprismPrism, 2.0, 0.4, F::antiprismPrism, {n}}

// Every shape reaches as far from the centre as the Hypercube's corners. The diagrams' first node
// is the tesseract's in [4,3,3] and the 120-cell's in [5,3,3].
const TShapeRow shapeTable[shapeCount] = {
    {"cube", "hypercube", "Hypercube", BuildCube, 1.0, 0.4, F::tesseract, {}},
    {"brick", nullptr, "Brick", BuildBrick, 1.0, 0.4, F::prism, {}},
    {"simplex", nullptr, "Simplex", BuildFiveCell, 2.0, 0.9, F::cell5, {}},
    {"16-cell", nullptr, "16-cell", Build16Cell, 2.0, 0.4, F::tesseract, {}},
    {"24-cell", nullptr, "24-cell", Build24Cell, 2.0, 0.4, F::cell24, {}},
    {"600-cell", nullptr, "600-cell", Build600Cell, 2.0, 0.4, F::cell120, {}},
    {"120-cell", nullptr, "120-cell", Build120Cell, 2.0, 0.4, F::cell120, {}},
    WYTHOFF("rectified-5-cell", "rectified 5-cell", F::cell5, 3, 3, 3, 0b0010),
    WYTHOFF("truncated-5-cell", "truncated 5-cell", F::cell5, 3, 3, 3, 0b0011),
    WYTHOFF("cantellated-5-cell", "cantellated 5-cell", F::cell5, 3, 3, 3, 0b0101),
    WYTHOFF("runcinated-5-cell", "runcinated 5-cell", F::cell5, 3, 3, 3, 0b1001),
    WYTHOFF("bitruncated-5-cell", "bitruncated 5-cell", F::cell5, 3, 3, 3, 0b0110),
    WYTHOFF("cantitruncated-5-cell", "cantitruncated 5-cell", F::cell5, 3, 3, 3, 0b0111),
    WYTHOFF("runcitruncated-5-cell", "runcitruncated 5-cell", F::cell5, 3, 3, 3, 0b1011),
    WYTHOFF("omnitruncated-5-cell", "omnitruncated 5-cell", F::cell5, 3, 3, 3, 0b1111),
    WYTHOFF("rectified-tesseract", "rectified tesseract", F::tesseract, 4, 3, 3, 0b0010),
    WYTHOFF("truncated-tesseract", "truncated tesseract", F::tesseract, 4, 3, 3, 0b0011),
    WYTHOFF("cantellated-tesseract", "cantellated tesseract", F::tesseract, 4, 3, 3, 0b0101),
    WYTHOFF("runcinated-tesseract", "runcinated tesseract", F::tesseract, 4, 3, 3, 0b1001),
    WYTHOFF("bitruncated-tesseract", "bitruncated tesseract", F::tesseract, 4, 3, 3, 0b0110),
    WYTHOFF("cantitruncated-tesseract", "cantitruncated tesseract", F::tesseract, 4, 3, 3, 0b0111),
    WYTHOFF("runcitruncated-tesseract", "runcitruncated tesseract", F::tesseract, 4, 3, 3, 0b1011),
    WYTHOFF("omnitruncated-tesseract", "omnitruncated tesseract", F::tesseract, 4, 3, 3, 0b1111),
    WYTHOFF("truncated-16-cell", "truncated 16-cell", F::tesseract, 4, 3, 3, 0b1100),
    WYTHOFF("runcitruncated-16-cell", "runcitruncated 16-cell", F::tesseract, 4, 3, 3, 0b1101),
    WYTHOFF("rectified-24-cell", "rectified 24-cell", F::cell24, 3, 4, 3, 0b0010),
    WYTHOFF("truncated-24-cell", "truncated 24-cell", F::cell24, 3, 4, 3, 0b0011),
    WYTHOFF("cantellated-24-cell", "cantellated 24-cell", F::cell24, 3, 4, 3, 0b0101),
    WYTHOFF("runcinated-24-cell", "runcinated 24-cell", F::cell24, 3, 4, 3, 0b1001),
    WYTHOFF("bitruncated-24-cell", "bitruncated 24-cell", F::cell24, 3, 4, 3, 0b0110),
    WYTHOFF("cantitruncated-24-cell", "cantitruncated 24-cell", F::cell24, 3, 4, 3, 0b0111),
    WYTHOFF("runcitruncated-24-cell", "runcitruncated 24-cell", F::cell24, 3, 4, 3, 0b1011),
    WYTHOFF("omnitruncated-24-cell", "omnitruncated 24-cell", F::cell24, 3, 4, 3, 0b1111),
    WYTHOFF("rectified-120-cell", "rectified 120-cell", F::cell120, 5, 3, 3, 0b0010),
    WYTHOFF("rectified-600-cell", "rectified 600-cell", F::cell120, 5, 3, 3, 0b0100),
    WYTHOFF("truncated-120-cell", "truncated 120-cell", F::cell120, 5, 3, 3, 0b0011),
    WYTHOFF("truncated-600-cell", "truncated 600-cell", F::cell120, 5, 3, 3, 0b1100),
    WYTHOFF("cantellated-120-cell", "cantellated 120-cell", F::cell120, 5, 3, 3, 0b0101),
    WYTHOFF("cantellated-600-cell", "cantellated 600-cell", F::cell120, 5, 3, 3, 0b1010),
    WYTHOFF("runcinated-120-cell", "runcinated 120-cell", F::cell120, 5, 3, 3, 0b1001),
    WYTHOFF("bitruncated-120-cell", "bitruncated 120-cell", F::cell120, 5, 3, 3, 0b0110),
    WYTHOFF("cantitruncated-120-cell", "cantitruncated 120-cell", F::cell120, 5, 3, 3, 0b0111),
    WYTHOFF("cantitruncated-600-cell", "cantitruncated 600-cell", F::cell120, 5, 3, 3, 0b1110),
    WYTHOFF("runcitruncated-120-cell", "runcitruncated 120-cell", F::cell120, 5, 3, 3, 0b1011),
    WYTHOFF("runcitruncated-600-cell", "runcitruncated 600-cell", F::cell120, 5, 3, 3, 0b1101),
    WYTHOFF("omnitruncated-120-cell", "omnitruncated 120-cell", F::cell120, 5, 3, 3, 0b1111),
    {"snub-24-cell", nullptr, "snub 24-cell", BuildSnub24Cell, 2.0, 0.4, F::other, {}},
    {"grand-antiprism", nullptr, "grand antiprism", BuildGrandAntiprism, 2.0, 0.4, F::other, {}},
    PRISM("tetrahedral-prism", "tetrahedral prism", 3, 3, 0b001),
    PRISM("octahedral-prism", "octahedral prism", 4, 3, 0b100),
    PRISM("dodecahedral-prism", "dodecahedral prism", 5, 3, 0b001),
    PRISM("icosahedral-prism", "icosahedral prism", 5, 3, 0b100),
    PRISM("truncated-tetrahedral-prism", "truncated tetrahedral prism", 3, 3, 0b011),
    PRISM("cuboctahedral-prism", "cuboctahedral prism", 4, 3, 0b010),
    PRISM("truncated-cubic-prism", "truncated cubic prism", 4, 3, 0b011),
    PRISM("truncated-octahedral-prism", "truncated octahedral prism", 4, 3, 0b110),
    PRISM("rhombicuboctahedral-prism", "rhombicuboctahedral prism", 4, 3, 0b101),
    PRISM("truncated-cuboctahedral-prism", "truncated cuboctahedral prism", 4, 3, 0b111),
    PRISM("snub-cubic-prism", "snub cubic prism", 4, 3, 0),
    PRISM("icosidodecahedral-prism", "icosidodecahedral prism", 5, 3, 0b010),
    PRISM("truncated-dodecahedral-prism", "truncated dodecahedral prism", 5, 3, 0b011),
    PRISM("truncated-icosahedral-prism", "truncated icosahedral prism", 5, 3, 0b110),
    PRISM("rhombicosidodecahedral-prism", "rhombicosidodecahedral prism", 5, 3, 0b101),
    PRISM("truncated-icosidodecahedral-prism", "truncated icosidodecahedral prism", 5, 3, 0b111),
    PRISM("snub-dodecahedral-prism", "snub dodecahedral prism", 5, 3, 0),
    // The 4-4 duoprism is the Hypercube.
    DUOPRISM(3, 3), DUOPRISM(3, 4), DUOPRISM(3, 5), DUOPRISM(3, 6), DUOPRISM(3, 7), DUOPRISM(3, 8),
    DUOPRISM(3, 9), DUOPRISM(3, 10), DUOPRISM(3, 11), DUOPRISM(3, 12), DUOPRISM(4, 5), DUOPRISM(4, 6),
    DUOPRISM(4, 7), DUOPRISM(4, 8), DUOPRISM(4, 9), DUOPRISM(4, 10), DUOPRISM(4, 11), DUOPRISM(4, 12),
    DUOPRISM(5, 5), DUOPRISM(5, 6), DUOPRISM(5, 7), DUOPRISM(5, 8), DUOPRISM(5, 9), DUOPRISM(5, 10),
    DUOPRISM(5, 11), DUOPRISM(5, 12), DUOPRISM(6, 6), DUOPRISM(6, 7), DUOPRISM(6, 8), DUOPRISM(6, 9),
    DUOPRISM(6, 10), DUOPRISM(6, 11), DUOPRISM(6, 12), DUOPRISM(7, 7), DUOPRISM(7, 8), DUOPRISM(7, 9),
    DUOPRISM(7, 10), DUOPRISM(7, 11), DUOPRISM(7, 12), DUOPRISM(8, 8), DUOPRISM(8, 9), DUOPRISM(8, 10),
    DUOPRISM(8, 11), DUOPRISM(8, 12), DUOPRISM(9, 9), DUOPRISM(9, 10), DUOPRISM(9, 11), DUOPRISM(9, 12),
    DUOPRISM(10, 10), DUOPRISM(10, 11), DUOPRISM(10, 12), DUOPRISM(11, 11), DUOPRISM(11, 12), DUOPRISM(12, 12),
    // The triangular antiprism is the octahedron, whose prism is above.
    ANTIPRISM_PRISM(4, "square"), ANTIPRISM_PRISM(5, "pentagonal"), ANTIPRISM_PRISM(6, "hexagonal"),
    ANTIPRISM_PRISM(7, "heptagonal"), ANTIPRISM_PRISM(8, "octagonal"), ANTIPRISM_PRISM(9, "enneagonal"),
    ANTIPRISM_PRISM(10, "decagonal"), ANTIPRISM_PRISM(11, "hendecagonal"), ANTIPRISM_PRISM(12, "dodecagonal"),
};

#undef WYTHOFF
#undef PRISM
#undef DUOPRISM
#undef ANTIPRISM_PRISM

// The family's value is used directly as the index, so the strings must stay in the order of
// TShapeFamily, and the argument must be one of its eight enumerators. The returned text is static
// and is not the caller's to free.
const char* ShapeFamilyLabel(TShapeFamily family) {
  static const char* const labels[shapeFamilyCount] = {
      "5-cell family", "tesseract family", "24-cell family", "120-cell family", "snub 24-cell and grand antiprism",
      "polyhedral prisms", "duoprisms", "antiprismatic prisms"};
  return labels[static_cast<int>(family)];
}

// Both ends are checked, so markers such as noTourEntry (-1) and fileShapeEntry (-2), or 128,
// yield row 0 instead of reading outside the table.
const TShapeRow& ShapeRow(int32_t shape) {
  return shape >= 0 && shape < shapeCount ? shapeTable[shape] : shapeTable[0];
}

// One pass over the table for each family keeps the table's order within it without a sort. The
// result begins 2, 7 to 14 (the 5-cell family), then 0, 3, 15 to 24 (the tesseract family); the
// brick, row 1, comes first among the prisms. A position in this list is thus not a shape number:
// the value stored there is.
std::vector<int32_t> ShapesByFamily() {
  std::vector<int32_t> shapes;
  for (int32_t family = 0; family < shapeFamilyCount; ++family) {
    for (int32_t shape = 0; shape < shapeCount; ++shape) {
      if (static_cast<int32_t>(shapeTable[shape].family) == family) shapes.push_back(shape);
    }
  }
  // Each row has one family, so every shape number appears exactly once.
  return shapes;
}
