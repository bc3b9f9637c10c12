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
  const TMatrix& R = scene.rotation4d;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& v = source[i];
    if (R.Rows() != 4 || R.Cols() != 4 || v.Rows() != 4 || v.Cols() != 1) {
      copy.V[i] = R * v;
      continue;
    }
    // The product's sums, in the order operator* takes them.
    const double* r = R.Data();
    const double* x = v.Data();
    double product[4];
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += r[row * 4 + k] * x[k];
      product[row] = sum;
    }
    TMatrix& out = ColumnOf(copy.V[i], 4);
    for (uint32_t row = 0; row < 4; ++row) out.At(row) = product[row];
  }
}

void ProjectTo3D(TPolytopeView& copy, TCamera& camera) {
  const std::vector<TMatrix>& source = copy.parent->V;
  copy.V.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const TMatrix& v = source[i];
    const TMatrix& eye = scene.eye4d;
    double d[4];
    if (v.Rows() == 4 && v.Cols() == 1 && eye.Rows() == 4 && eye.Cols() == 1) {
      for (uint32_t k = 0; k < 4; ++k) d[k] = v.At(k) - eye.At(k);
    } else {
      const TMatrix difference = v - eye;
      for (uint32_t k = 0; k < 4; ++k) d[k] = difference.At(k);
    }
    TPoint3 q;
    q.x = -d[0] / d[3];
    q.y = -d[1] / d[3];
    q.z = -d[2] / d[3];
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
