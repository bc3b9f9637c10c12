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

TPoint3 ProjectPointTo3D(const double (&p)[4], const TCamera& camera) {
  // A parallel view divides every point by the eye's distance from the centre, which keeps the
  // scale the perspective view has in the hyperplane through the centre.
  const TMatrix& eye = scene.eye4d;
  const double divisor = scene.parallel4d ? -eye.At(3) : p[3] - eye.At(3);
  TPoint3 q;
  q.x = -(p[0] - eye.At(0)) / divisor;
  q.y = -(p[1] - eye.At(1)) / divisor;
  q.z = -(p[2] - eye.At(2)) / divisor;
  return ToCameraSpace(q, camera);
}

TPoint3 ToCameraSpace(const TPoint3& q, const TCamera& camera) {
  return TransformPoint(camera.view, TransformPoint(camera.model, q));
}

void ProjectTo3D(TPolytopeView& copy, TCamera& camera) {
  const std::vector<TMatrix>& source = copy.parent->V;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& v = source[i];
    const double p[4] = {v.At(0), v.At(1), v.At(2), v.At(3)};
    const TPoint3 s = ProjectPointTo3D(p, camera);
    TMatrix& out = ColumnOf(copy.V[i], 3);
    out.At(0) = s.x;
    out.At(1) = s.y;
    out.At(2) = s.z;
  }
}

TPoint2 ProjectPointToWindow(const TPoint3& p, const TCamera& camera) {
  const double f = camera.focal;
  // A parallel view takes the depth of the point looked at for every point.
  const double depth = scene.parallel3d ? TransformPoint(camera.view, camera.lookAt).z : p.z;
  TPoint2 out;
  out.x = camera.offset.x - camera.scale.x * (f * p.x / depth);
  out.y = camera.offset.y - camera.scale.y * (f * p.y / depth);
  return out;
}

void ProjectToWindow(TPolytopeView& copy, TCamera& camera) {
  const std::vector<TMatrix>& source = copy.parent->V;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& p = source[i];
    TPoint3 q;
    q.x = p.At(0);
    q.y = p.At(1);
    q.z = p.At(2);
    const TPoint2 window = ProjectPointToWindow(q, camera);
    TMatrix& out = ColumnOf(copy.V[i], 2);
    out.At(0) = std::floor(window.x + 0.5);
    out.At(1) = std::floor(window.y + 0.5);
  }
}
