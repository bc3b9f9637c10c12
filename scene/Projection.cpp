#include "scene/Projection.h"

#include <cmath>
#include <cstddef>

#include "scene/Scene.h"

namespace {

// out as a rows x 1 column, its storage kept when it has that shape already (every tick after
// the first).
TMatrix& ColumnOf(TMatrix& out, uint32_t rows) {
  if (out.Rows() != rows || out.Cols() != 1) out = TMatrix(rows, 1);
  return out;
}

}  // namespace

void RotateVertices() {
  TPolytopeView& copy = scene.rotated4d;
  const std::vector<TMatrix>& source = copy.parent->V;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) copy.V[i] = scene.rotation4d * source[i];
}

void ProjectTo3D(TPolytopeView& copy, TCamera& camera) {
  const std::vector<TMatrix>& source = copy.parent->V;
  copy.V.resize(source.size());
  // A parallel view divides every point by the eye's distance from the centre, which keeps the
  // scale the perspective view has in the hyperplane through the centre.
  const double parallelDivisor = -scene.eye4d.At(3);
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix d = source[i] - scene.eye4d;
    const double divisor = scene.parallel4d ? parallelDivisor : d.At(3);
    TPoint3 q;
    q.x = -d.At(0) / divisor;
    q.y = -d.At(1) / divisor;
    q.z = -d.At(2) / divisor;
    const TPoint3 r = TransformPoint(camera.model, q);
    const TPoint3 s = TransformPoint(camera.view, r);
    TMatrix& out = ColumnOf(copy.V[i], 3);
    out.At(0) = s.x;
    out.At(1) = s.y;
    out.At(2) = s.z;
  }
}

void ProjectToWindow(TPolytopeView& copy, TCamera& camera) {
  const std::vector<TMatrix>& source = copy.parent->V;
  const double f = camera.focal;
  // A parallel view takes the depth of the point looked at for every point.
  const double parallelDepth = TransformPoint(camera.view, camera.lookAt).z;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& p = source[i];
    const double depth = scene.parallel3d ? parallelDepth : p.At(2);
    const double X = camera.offset.x - camera.scale.x * (f * p.At(0) / depth);
    const double Y = camera.offset.y - camera.scale.y * (f * p.At(1) / depth);
    TMatrix& out = ColumnOf(copy.V[i], 2);
    out.At(0) = std::floor(X + 0.5);
    out.At(1) = std::floor(Y + 0.5);
  }
}
