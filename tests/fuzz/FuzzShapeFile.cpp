// The shape file reader on any bytes, and the hull's build of what it accepts: a message or
// points that span 4-space, all finite, distinct and within the unit sphere; and a build that
// gives a lattice that holds together, or says what failed, and never stops the program.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "input/ShapeFile.h"
#include "polytope/Polytope.h"

namespace {

void Check(bool property) {
  if (!property) std::abort();
}

// Small enough to build at the fuzzer's pace.
constexpr size_t builtPoints = 48;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TShapeFile file = ReadShapeFile(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(file.error.empty() != file.points.empty());
  if (!file.error.empty()) return 0;
  Check(file.points.size() >= 5 && file.points.size() <= maxShapeFilePoints);
  std::set<std::vector<double>> seen;
  for (const TMatrix& p : file.points) {
    Check(p.Rows() == 4 && p.Cols() == 1);
    for (uint32_t j = 0; j < 4; ++j) Check(std::isfinite(p.At(j)));
    Check(SquaredNorm(p) <= 1.0 + 1e-9);
    Check(seen.insert({p.At(0), p.At(1), p.At(2), p.At(3)}).second);
  }
  if (file.points.size() > builtPoints) return 0;
  std::vector<TMatrix> scaled = file.points;
  for (TMatrix& p : scaled) p *= 2.0;
  if (BuildFromPoints(scaled, 3000) == nullptr) {
    Check(NumFaces(model, 0) >= 5 && NumFaces(model, 0) <= scaled.size() && NumFaces(model, 3) >= 5);
    Check(CheckLattice());
  }
  return 0;
}
