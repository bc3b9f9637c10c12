// The uniform shapes of the shape table against their published counts of vertices, edges,
// 2-faces and cells, and the marks of a uniform polytope on a sample of each family.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "SceneFixture.h"
#include "linalg/Matrix.h"
#include "polytope/Polytope.h"
#include "scene/ShapeTable.h"

namespace {

// The expected numbers for the shape found under word. For a 4-dimensional shape vertices - edges
// + faces - cells must be 0, a quick test for a new row: the 24-cell gives 24 - 96 + 96 - 24.
struct TCounts {
  const char* word;
  uint32_t vertices, edges, faces, cells;
};

// Each row becomes a test of its own, named after its word, so a word may appear only once here.
const TCounts polychora[] = {
    {"simplex", 5, 10, 10, 5},
    {"rectified-5-cell", 10, 30, 30, 10},
    {"truncated-5-cell", 20, 40, 30, 10},
    {"cantellated-5-cell", 30, 90, 80, 20},
    {"runcinated-5-cell", 20, 60, 70, 30},
    {"bitruncated-5-cell", 30, 60, 40, 10},
    {"cantitruncated-5-cell", 60, 120, 80, 20},
    {"runcitruncated-5-cell", 60, 150, 120, 30},
    {"omnitruncated-5-cell", 120, 240, 150, 30},
    {"cube", 16, 32, 24, 8},
    {"16-cell", 8, 24, 32, 16},
    {"rectified-tesseract", 32, 96, 88, 24},
    {"truncated-tesseract", 64, 128, 88, 24},
    {"cantellated-tesseract", 96, 288, 248, 56},
    {"runcinated-tesseract", 64, 192, 208, 80},
    {"bitruncated-tesseract", 96, 192, 120, 24},
    {"cantitruncated-tesseract", 192, 384, 248, 56},
    {"runcitruncated-tesseract", 192, 480, 368, 80},
    {"omnitruncated-tesseract", 384, 768, 464, 80},
    {"truncated-16-cell", 48, 120, 96, 24},
    {"runcitruncated-16-cell", 192, 480, 368, 80},
    {"24-cell", 24, 96, 96, 24},
    {"rectified-24-cell", 96, 288, 240, 48},
    {"truncated-24-cell", 192, 384, 240, 48},
    {"cantellated-24-cell", 288, 864, 720, 144},
    {"runcinated-24-cell", 144, 576, 672, 240},
    {"bitruncated-24-cell", 288, 576, 336, 48},
    {"cantitruncated-24-cell", 576, 1152, 720, 144},
    {"runcitruncated-24-cell", 576, 1440, 1104, 240},
    {"omnitruncated-24-cell", 1152, 2304, 1392, 240},
    {"120-cell", 600, 1200, 720, 120},
    {"600-cell", 120, 720, 1200, 600},
    {"rectified-120-cell", 1200, 3600, 3120, 720},
    {"rectified-600-cell", 720, 3600, 3600, 720},
    {"truncated-120-cell", 2400, 4800, 3120, 720},
    {"truncated-600-cell", 1440, 4320, 3600, 720},
    {"cantellated-120-cell", 3600, 10800, 9120, 1920},
    {"cantellated-600-cell", 3600, 10800, 8640, 1440},
    {"runcinated-120-cell", 2400, 7200, 7440, 2640},
    {"bitruncated-120-cell", 3600, 7200, 4320, 720},
    {"cantitruncated-120-cell", 7200, 14400, 9120, 1920},
    {"cantitruncated-600-cell", 7200, 14400, 8640, 1440},
    {"runcitruncated-120-cell", 7200, 18000, 13440, 2640},
    {"runcitruncated-600-cell", 7200, 18000, 13440, 2640},
    {"omnitruncated-120-cell", 14400, 28800, 17040, 2640},
    {"snub-24-cell", 96, 432, 480, 144},
    {"grand-antiprism", 100, 500, 720, 320},
};

// The prisms' polyhedra: vertices, edges, faces (the cells field unused).
const TCounts polyhedra[] = {
    {"tetrahedral-prism", 4, 6, 4, 0},
    {"octahedral-prism", 6, 12, 8, 0},
    {"dodecahedral-prism", 20, 30, 12, 0},
    {"icosahedral-prism", 12, 30, 20, 0},
    {"truncated-tetrahedral-prism", 12, 18, 8, 0},
    {"cuboctahedral-prism", 12, 24, 14, 0},
    {"truncated-cubic-prism", 24, 36, 14, 0},
    {"truncated-octahedral-prism", 24, 36, 14, 0},
    {"rhombicuboctahedral-prism", 24, 48, 26, 0},
    {"truncated-cuboctahedral-prism", 48, 72, 26, 0},
    {"snub-cubic-prism", 24, 60, 38, 0},
    {"icosidodecahedral-prism", 30, 60, 32, 0},
    {"truncated-dodecahedral-prism", 60, 90, 32, 0},
    {"truncated-icosahedral-prism", 60, 90, 32, 0},
    {"rhombicosidodecahedral-prism", 60, 120, 62, 0},
    {"truncated-icosidodecahedral-prism", 120, 180, 62, 0},
    {"snub-dodecahedral-prism", 60, 150, 92, 0},
};

// Builds the shape into the global model, replacing the one before, and compares the lengths of
// its four face lists. The assertion on the index keeps an unknown word from reading in front of
// the table; it leaves only this function, so a caller's loop goes on with its next shape.
void ExpectCounts(const TCounts& expected) {
  const int32_t shape = ShapeByWord(expected.word);
  ASSERT_GE(shape, 0) << expected.word;
  shapeTable[shape].build(shapeTable[shape]);
  EXPECT_EQ(NumFaces(model, 0), expected.vertices);
  EXPECT_EQ(NumFaces(model, 1), expected.edges);
  EXPECT_EQ(NumFaces(model, 2), expected.faces);
  EXPECT_EQ(NumFaces(model, 3), expected.cells);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCounts. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TCounts& counts, std::ostream* out) { *out << counts.word; }

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "16-cell"
// becomes "16_cell".
std::string TestName(const char* word) {
  std::string name = word;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// Carries only the parameter; the model is rebuilt by each test's own call of ExpectCounts.
class Polychoron : public ::testing::TestWithParam<TCounts> {};

}  // namespace

TEST_P(Polychoron, HasItsPublishedCounts) { ExpectCounts(GetParam()); }

INSTANTIATE_TEST_SUITE_P(UniformShapes, Polychoron, ::testing::ValuesIn(polychora),
                         [](const ::testing::TestParamInfo<TCounts>& info) { return TestName(info.param.word); });

// A prism doubles its polyhedron's vertices and faces, joins the two copies by an edge at each
// vertex and a square at each edge, and has the polyhedron's faces' prisms and the two copies as cells.
TEST(UniformShapes, PolyhedralPrismsHaveTheirPolyhedronsCountsDoubledAndJoined) {
  for (const TCounts& p : polyhedra) {
    SCOPED_TRACE(p.word);
    // For the tetrahedron (4, 6, 4) this gives 8 vertices, 2 * 6 + 4 = 16 edges, 2 * 4 + 6 = 14
    // faces and 4 + 2 = 6 cells.
    ExpectCounts({p.word, 2 * p.vertices, 2 * p.edges + p.vertices, 2 * p.faces + p.edges, p.faces + 2});
  }
}

// Takes the expected counts from each row's own parameters instead of a list. The totals at the
// end are needed because the loop sees only rows that exist: a row dropped from the table would
// otherwise go unnoticed.
TEST(UniformShapes, DuoprismsAndAntiprismaticPrismsHaveTheirFamiliesCounts) {
  uint32_t duoprisms = 0, antiprismPrisms = 0;
  for (const TShapeRow& row : shapeTable) {
    SCOPED_TRACE(row.word);
    const uint32_t p = row.form.a, q = row.form.b;
    if (row.family == TShapeFamily::duoprism) {
      ++duoprisms;
      // For p = 5 and q = 7: 35 vertices, 70 edges, 35 squares with 7 pentagons and 5 heptagons,
      // together 47 faces, and 12 cells.
      ExpectCounts({row.word, p * q, 2 * p * q, p * q + p + q, p + q});
    } else if (row.family == TShapeFamily::antiprismPrism) {
      ++antiprismPrisms;
      // The antiprism has 2p vertices, 4p edges and 2p + 2 faces; the prism rule above turns these
      // into the counts here. For p = 7 they are 28, 70, 60 and 18.
      ExpectCounts({row.word, 4 * p, 10 * p, 8 * p + 4, 2 * p + 4});
    }
  }
  // From 3 to 12, less the 4-4 duoprism (the Hypercube) and the triangular antiprism's prism
  // (the octahedral prism).
  EXPECT_EQ(duoprisms, 10u * 11 / 2 - 1);
  // One for each p from 4 to 12.
  EXPECT_EQ(antiprismPrisms, 9u);
}

// Every edge of a uniform polytope has one length and every 2-face is a regular polygon.
TEST(UniformShapes, ASampleOfEachFamilyHasEqualEdgesRegularFacesAndAnOrientedLattice) {
  for (const char* word : {"cantitruncated-5-cell", "runcinated-tesseract", "bitruncated-24-cell",
                           "truncated-600-cell", "snub-24-cell", "grand-antiprism", "snub-cubic-prism",
                           "snub-dodecahedral-prism", "5-7-duoprism", "heptagonal-antiprismatic-prism"}) {
    SCOPED_TRACE(word);
    const TShapeRow& row = shapeTable[ShapeByWord(word)];
    row.build(row);
    // Reads the corners from the global model, so it is valid only for edges of the shape built
    // last.
    const auto length = [](const TFace& e) {
      return std::sqrt(SquaredNorm(model.V[BoundaryFace(e, 0).anchor] - model.V[BoundaryFace(e, 1).anchor]));
    };
    // Any edge can serve as the measure. The length differs from shape to shape, because the
    // distance of the corners from the centre is what is fixed.
    const double edge = length(model.FL_[1][0]);
    for (const TFace& e : model.FL_[1]) EXPECT_NEAR(length(e), edge, 1e-9);
    for (const TFace& f : model.FL_[2]) {
      // A polygon of equal sides whose corners lie on one circle is regular.
      TMatrix centre(4, 1);
      for (const TIncidence& e : f.boundary) centre += model.V[BoundaryFace(*e.face, 0).anchor] + model.V[BoundaryFace(*e.face, 1).anchor];
      // Each corner ends two of the polygon's edges and was added twice, so the sum is divided by
      // twice the number of edges: 8 terms and a factor of 1/8 for a square.
      centre *= 0.5 / NumFacets(f);
      const double radius = std::sqrt(SquaredNorm(model.V[f.anchor] - centre));
      for (const TIncidence& e : f.boundary) {
        for (uint32_t end = 0; end < 2; ++end) {
          EXPECT_NEAR(std::sqrt(SquaredNorm(model.V[BoundaryFace(*e.face, end).anchor] - centre)), radius, 1e-9);
        }
      }
    }
    // 2 is the distance of the Hypercube's corners (±1, ±1, ±1, ±1) from the centre.
    for (const TMatrix& v : model.V) EXPECT_NEAR(std::sqrt(SquaredNorm(v)), 2.0, 1e-9);
    EXPECT_TRUE(CheckLattice());
    // Reversing every sign together would keep the signs consistent with each other but make the
    // volume negative, so this settles the direction as a whole.
    EXPECT_GT(SignedVolume(), 0.0);
    // Turns a single sign in a cell from the middle of the list to show that CheckLattice notices
    // one wrong entry. The reference points into the model itself, so the sign is turned back
    // afterwards.
    TIncidence& entry = model.FL_[3][NumFaces(model, 3) / 2].boundary[1];
    entry.sign = -entry.sign;
    EXPECT_FALSE(CheckLattice());
    entry.sign = -entry.sign;
  }
}
