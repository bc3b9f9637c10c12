#pragma once
// The face lattice of the one convex 4-polytope, and the views that share it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "linalg/Matrix.h"

struct TFace;

// One entry of a face's boundary: a face of the next lower dimension and its orientation sign.
struct TIncidence {
  TFace* face = nullptr;
  int32_t sign = 0;  // +1 or -1 when finished; 0 only while the lattice is being oriented
};

struct TFace {
  std::vector<TIncidence> boundary;  // empty for a vertex
  uint32_t anchor = 0;               // vertex number reached by following first entries down
};

using TFaceList = std::vector<TFace>;

// A facet's hyperplane: normal . x == offset for the points x of the facet, less for the rest of
// the polytope. The normal is a 4x1 column of unit length pointing outwards.
struct TFacetPlane {
  TMatrix normal;
  double offset = 0.0;
};

// What the model and its views have in common: coordinates and a pointer to the face lists.
struct TPolytopeBase {
  uint32_t dim = 0;
  std::vector<TMatrix> V;
  TFaceList* FL_ = nullptr;  // FL_[k] is the list of k-faces, k = 0..4
};

// The model. FL_ points into its own faceLists, so it is neither copied nor moved.
struct TPolytope : TPolytopeBase {
  TPolytope();
  TPolytope(const TPolytope&) = delete;
  TPolytope& operator=(const TPolytope&) = delete;

  TFaceList faceLists[5];
  std::vector<TFacetPlane> facetPlanes;  // one per 3-face, in the order of FL_[3]
};

// A copy with other coordinates (rotated or projected) over the model's lattice.
struct TPolytopeView : TPolytopeBase {
  TPolytopeView(uint32_t dim, const TPolytopeBase& parent);
  const TPolytopeBase* parent = nullptr;  // only its V is read
};

extern TPolytope model;

uint32_t NumFaces(const TPolytopeBase& p, uint32_t k);
uint32_t NumFacets(const TFace& f);
TFace& BoundaryFace(const TFace& f, uint32_t i);
uint32_t FaceIndex(const TPolytopeBase& p, uint32_t k, const TFace& f);

// Builders (they end with the facets' hyperplanes, OrientLattice and CheckLattice; a failure
// stops the program). Nothing needs the origin inside the polytope.
// The Brick (half edges 1/phi^2, 1/phi, 1, phi) when brick is set, else the Hypercube.
void BuildHypercube(double size, bool brick);
void BuildSimplex(double size);
// Any convex 4-polytope from its vertex coordinates alone (4x1 columns; every one a corner of
// their hull). Faces of each dimension are numbered in the order of their vertex sets compared
// from the highest vertex down; a failure logs a line that begins with name and stops.
void BuildFromVertices(const std::vector<TMatrix>& vertices, const char* name);
// Any point set of outside origin (4x1 columns), built from the corners of its hull; the other
// points (inside, on a face, or within the hull's tolerance of a corner) are left out. Never
// stops: returns nullptr, or what failed ("has too many cells" past cellLimit facets, "hull
// failed"...), and then the model is half built and must be built again before it is drawn.
const char* BuildFromPoints(const std::vector<TMatrix>& points, size_t cellLimit);
extern const char* const tooManyCells;  // BuildFromPoints' text past cellLimit, this very pointer

// The regular 4-polytopes beyond the cube and the simplex, every vertex at distance radius from
// the origin, built from their vertices.
enum class TRegularShape { cell16, cell24, cell600, cell120 };
std::vector<TMatrix> RegularVertices(TRegularShape shape, double radius);
const char* RegularShapeName(TRegularShape shape);  // "16-cell", "24-cell", "600-cell", "120-cell"
void BuildRegular(TRegularShape shape, double radius);

// Orientation.
bool OrientLattice();
bool CommonRidge(const TFace& f, const TFace& g, int32_t& a, int32_t& b);
double SignedVolume();

// Checks, the debug log and the stop.
extern bool haltAnimation;
extern bool logStarted;  // once set, the log is appended to instead of replaced
bool CheckLattice();
void AppendDebugLog(const char* text);
// Formats one message with the standard format rules and appends it as AppendDebugLog does.
void AppendDebugLogFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void LatticeStop();
// The end of every builder once its faces are linked: the facets' hyperplanes (when computePlanes;
// the hull's builder has its own), the orientation and the check. A failure logs "NAME Setup
// failed" or "NAME Check failed" and stops.
void FinishLattice(const char* name, bool computePlanes);
// The one 4-face of the Hypercube's and the Simplex's lattices, bounded by every facet.
void BoundByEveryFacet(TFace& top);

// Measures.
// The facets' hyperplanes from the vertices of a finished lattice, the normals pointing away from
// the vertices' centroid; false when a facet's vertices do not span a hyperplane.
bool ComputeFacetPlanes();
TMatrix FaceAreaVector(const TPolytopeBase& p, const TFace& f);

// Binomial and subset helpers.
struct TSubsetWalk {
  uint32_t n;
  uint32_t mask;
};
extern uint32_t LowMask[33];
void FillLowMask();
void NextSubset(TSubsetWalk& state);
double Binomial(uint32_t n, uint32_t k);
double LogFactorial(uint32_t n);
double Factorial(uint32_t n);
double LogGamma(double x);
double Gamma(double x);
