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
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix d = source[i] - scene.eye4d;
    TPoint3 q;
    q.x = -d.At(0) / d.At(3);
    q.y = -d.At(1) / d.At(3);
    q.z = -d.At(2) / d.At(3);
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
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& p = source[i];
    const double X = camera.offset.x - camera.scale.x * (f * p.At(0) / p.At(2));
    const double Y = camera.offset.y - camera.scale.y * (f * p.At(1) / p.At(2));
    TMatrix& out = ColumnOf(copy.V[i], 2);
    out.At(0) = std::floor(X + 0.5);
    out.At(1) = std::floor(Y + 0.5);
  }
}
