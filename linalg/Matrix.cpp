/*
 * Dense matrix storage and arithmetic, with a determinant by LU elimination on top. Constructors
 * and assignments go through Allocate, Release and TakeStorage, which keep one invariant: elements
 * points either at the object's own inline array or at a heap block that this object alone must
 * delete. The in-place operators do the work, and the free sum, difference and scaling operators
 * apply them to a copy. Determinant likewise factors a copy, so its argument stays unchanged.
 */
#include "linalg/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Platform.h"

namespace {

bool SameShape(const TMatrix& a, const TMatrix& b) { return a.Rows() == b.Rows() && a.Cols() == b.Cols(); }

}  // namespace

// Overwrites the pointer without freeing what it held, so call it only on a new object or after
// Release. Both branches give zeroed elements.
void TMatrix::Allocate(uint32_t count) {
  if (count > inlineCapacity) {
    elements = new double[count]();
  } else {
    elements = inlineElements;
    std::fill(inlineElements, inlineElements + inlineCapacity, 0.0);
  }
}

// Points back at the inline array, so a second call deletes nothing. rows and cols stay as they
// were; the callers set them.
void TMatrix::Release() {
  if (elements != inlineElements) delete[] elements;
  elements = inlineElements;
}

TMatrix::TMatrix(uint32_t rows, uint32_t cols) : rows(rows), cols(cols) {
  // A shape whose element count does not fit the index type could not be addressed.
  if (cols != 0 && rows > UINT32_MAX / cols) std::abort();
  // For 65536 x 65536 the limit above is 4294967295 / 65536 = 65535, so the process ends before
  // this product could wrap to 0.
  Allocate(rows * cols);
}

TMatrix::TMatrix(const TMatrix& other) : rows(other.rows), cols(other.cols) {
  Allocate(Size());
  std::memcpy(elements, other.elements, sizeof(double) * Size());
}

// Heap storage changes hands; inline elements are copied. The source is left an empty 0 x 0 matrix.
void TMatrix::TakeStorage(TMatrix& other) noexcept {
  if (other.elements != other.inlineElements) {
    elements = other.elements;
    // Without this both destructors would delete the same block.
    other.elements = other.inlineElements;
  } else {
    // elements already points at this object's inline array here: its initialiser or Release saw
    // to that.
    std::memcpy(inlineElements, other.inlineElements, sizeof(inlineElements));
  }
  other.rows = 0;
  other.cols = 0;
}

TMatrix::TMatrix(TMatrix&& other) noexcept : rows(other.rows), cols(other.cols) { TakeStorage(other); }

TMatrix& TMatrix::operator=(const TMatrix& other) {
  if (this == &other) return *this;
  // Equal counts keep the storage even when the shapes differ: 2 x 8 into 4 x 4 only copies 16
  // values.
  if (Size() != other.Size()) {
    Release();
    Allocate(other.Size());
  }
  rows = other.rows;
  cols = other.cols;
  std::memcpy(elements, other.elements, sizeof(double) * Size());
  return *this;
}

TMatrix& TMatrix::operator=(TMatrix&& other) noexcept {
  if (this == &other) return *this;
  // Must come before TakeStorage, which overwrites elements and would leak a heap block.
  Release();
  rows = other.rows;
  cols = other.cols;
  TakeStorage(other);
  return *this;
}

TMatrix::~TMatrix() { Release(); }

TMatrix& TMatrix::operator+=(const TMatrix& addend) {
  if (!SameShape(*this, addend)) std::exit(0);
  for (uint32_t i = 0; i < Size(); ++i) elements[i] += addend.elements[i];
  return *this;
}

TMatrix& TMatrix::operator-=(const TMatrix& subtrahend) {
  if (!SameShape(*this, subtrahend)) {
    // The target is left as it was: only the quit request is wanted.
    Platform().PostQuit(0);
    return *this;
  }
  for (uint32_t i = 0; i < Size(); ++i) elements[i] -= subtrahend.elements[i];
  return *this;
}

TMatrix& TMatrix::operator*=(double s) {
  for (uint32_t i = 0; i < Size(); ++i) elements[i] *= s;
  return *this;
}

TMatrix& TMatrix::Zero() {
  std::fill(elements, elements + Size(), 0.0);
  return *this;
}

TMatrix& TMatrix::SetScaledIdentity(double s) {
  Zero();
  if (s != 0.0) {
    // A rectangular target gets the diagonal of its leading square: 3 x 4 sets indexes 0, 5 and
    // 10.
    const uint32_t n = std::min(rows, cols);
    for (uint32_t i = 0; i < n; ++i) elements[i * cols + i] = s;
  }
  return *this;
}

TMatrix& TMatrix::AddToDiagonal(double s) {
  const uint32_t n = std::min(rows, cols);
  for (uint32_t i = 0; i < n; ++i) elements[i * cols + i] += s;
  return *this;
}

// v is read by linear index. One longer than the column aborts at the checked write; a shorter one
// leaves the remaining rows alone.
TMatrix& TMatrix::SetColumn(uint32_t j, const TMatrix& v) {
  for (uint32_t i = 0; i < v.Rows(); ++i) (*this)(i, j) = v.At(i);
  return *this;
}

TMatrix operator+(const TMatrix& a, const TMatrix& b) {
  TMatrix sum(a);
  sum += b;
  return sum;
}

TMatrix operator-(const TMatrix& a, const TMatrix& b) {
  TMatrix difference(a);
  difference -= b;
  return difference;
}

TMatrix operator-(const TMatrix& a) {
  TMatrix negated(a.Rows(), a.Cols());
  for (uint32_t i = 0; i < a.Size(); ++i) negated.At(i) = -a.At(i);
  return negated;
}

TMatrix operator*(const TMatrix& a, const TMatrix& b) {
  TMatrix product(a.Rows(), b.Cols());
  if (a.Cols() == b.Rows()) {
    // Shapes that fit: every read lies inside both operands, so it needs no check. This is the
    // frame's path (a rotation times each vertex).
    const double *x = a.Data(), *y = b.Data();
    const uint32_t n = a.Cols(), m = b.Cols();
    for (uint32_t i = 0; i < a.Rows(); ++i) {
      for (uint32_t j = 0; j < m; ++j) {
        double sum = 0.0;
        for (uint32_t k = 0; k < n; ++k) sum += x[i * n + k] * y[k * m + j];
        product(i, j) = sum;
      }
    }
    return product;
  }
  // Otherwise every element read goes through the checked accessors, so a product of unfitting
  // shapes ends the process instead of reading outside either operand.
  for (uint32_t i = 0; i < a.Rows(); ++i) {
    for (uint32_t j = 0; j < b.Cols(); ++j) {
      double sum = 0.0;
      for (uint32_t k = 0; k < a.Cols(); ++k) sum += a(i, k) * b(k, j);
      product(i, j) = sum;
    }
  }
  return product;
}

TMatrix operator*(double s, const TMatrix& a) { return a * s; }

TMatrix operator*(const TMatrix& a, double s) {
  TMatrix scaled(a);
  scaled *= s;
  return scaled;
}

double SquaredNorm(const TMatrix& a) {
  double sum = 0.0;
  for (uint32_t i = 0; i < a.Size(); ++i) sum += a.At(i) * a.At(i);
  return sum;
}

double Dot(const TMatrix& a, const TMatrix& b) {
  double sum = 0.0;
  for (uint32_t i = 0; i < a.Rows(); ++i) sum += a.At(i) * b.At(i);
  return sum;
}

namespace {

// Partial pivoting scaled by each row's largest remaining entry; rows stay in place and only the
// permutation moves. Returns false when a pivot column has no non-zero entry left.
bool LuDecompose(TMatrix& lu, std::vector<uint32_t>& p) {
  const uint32_t n = lu.Rows();
  for (uint32_t k = 0; k < n; ++k) {
    double best = 0.0;
    uint32_t pivot = k;
    for (uint32_t j = k; j < n; ++j) {
      const uint32_t r = p[j];
      const double a = lu(r, k);
      if (a == 0.0) continue;
      double rowmax = 0.0;
      // Column k itself is included, so rowmax is above zero because a is not zero. Rows (1, 1000)
      // and (1, 1) score 0.001 and 1, and the second becomes the pivot.
      for (uint32_t c = k; c < lu.Cols(); ++c) rowmax = std::max(rowmax, std::fabs(lu(r, c)));
      const double ratio = std::fabs(a) / rowmax;
      if (ratio > best) {
        best = ratio;
        pivot = j;
      }
    }
    if (pivot != k) {
      // A moved pivot implies best above 0, so only the unmoved case needs the zero test.
      std::swap(p[k], p[pivot]);
    } else if (best == 0.0) {
      return false;
    }
    const uint32_t q = p[k];
    for (uint32_t i = k + 1; i < n; ++i) {
      const uint32_t r = p[i];
      const double f = lu(r, k) / lu(q, k);
      // The multiplier takes the place of the entry it eliminates; later steps read only columns
      // to the right.
      lu(r, k) = f;
      for (uint32_t c = k + 1; c < lu.Cols(); ++c) lu(r, c) = lu(r, c) - lu(q, c) * f;
    }
  }
  return true;
}

// {2, 0, 1} has the inversions (2, 0) and (2, 1), an even count, so the sign is 1.
int PermutationSign(const std::vector<uint32_t>& p) {
  uint32_t inversions = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (p[j] > p[i]) ++inversions;
    }
  }
  return inversions % 2 == 0 ? 1 : -1;
}

}  // namespace

// Product of the pivots times the permutation's sign. For rows (0, 1) and (1, 0), p becomes {1,
// 0}, both pivots are 1 and the sign makes the result -1.
double Determinant(const TMatrix& a) {
  if (a.Rows() > a.Cols()) return 0.0;
  TMatrix lu(a);
  std::vector<uint32_t> p(a.Rows());
  for (uint32_t i = 0; i < a.Rows(); ++i) p[i] = i;
  if (!LuDecompose(lu, p)) return 0.0;
  double result = PermutationSign(p);
  for (uint32_t i = 0; i < a.Rows(); ++i) result *= lu(p[i], i);
  return result;
}

TMatrix Cross(const TMatrix& a, const TMatrix& b) {
  TMatrix c(3, 1);
  c.At(0) = a.At(1) * b.At(2) - a.At(2) * b.At(1);
  c.At(1) = a.At(2) * b.At(0) - a.At(0) * b.At(2);
  c.At(2) = a.At(0) * b.At(1) - a.At(1) * b.At(0);
  return c;
}
