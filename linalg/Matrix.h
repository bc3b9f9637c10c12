#pragma once
// Dense matrix of doubles with a run-time shape; a vector is an n x 1 matrix. Value semantics:
// every copy owns its own elements. Matrices of up to 16 elements (all the geometry uses) keep
// them inline, so the per-frame arithmetic does not touch the heap.
#include <cstdint>
#include <cstdlib>

class TMatrix {
 public:
  TMatrix() = default;
  TMatrix(uint32_t rows, uint32_t cols);
  TMatrix(const TMatrix& other);
  TMatrix(TMatrix&& other) noexcept;
  TMatrix& operator=(const TMatrix& other);
  TMatrix& operator=(TMatrix&& other) noexcept;
  ~TMatrix();

  uint32_t Rows() const { return rows; }
  uint32_t Cols() const { return cols; }
  uint32_t Size() const { return rows * cols; }

  // Element by linear (row-major) index. An index outside the matrix ends the process.
  double& At(uint32_t i) { return elements[Checked(i)]; }
  double At(uint32_t i) const { return elements[Checked(i)]; }
  // Element by row and column; both are checked against the shape.
  double& operator()(uint32_t r, uint32_t c) { return elements[Checked(r, c)]; }
  double operator()(uint32_t r, uint32_t c) const { return elements[Checked(r, c)]; }
  const double* Data() const { return elements; }

  // In place; each returns the target.
  TMatrix& operator+=(const TMatrix& addend);      // ends the process on a shape mismatch
  TMatrix& operator-=(const TMatrix& subtrahend);  // posts the quit request on a shape mismatch
  TMatrix& operator*=(double s);
  TMatrix& Zero();
  TMatrix& SetScaledIdentity(double s);
  TMatrix& AddToDiagonal(double s);
  TMatrix& SetColumn(uint32_t j, const TMatrix& v);

 private:
  static constexpr uint32_t inlineCapacity = 16;
  uint32_t Checked(uint32_t i) const {
    if (i >= rows * cols) std::abort();
    return i;
  }
  uint32_t Checked(uint32_t r, uint32_t c) const {
    if (r >= rows || c >= cols) std::abort();
    return r * cols + c;
  }
  void Allocate(uint32_t count);
  void Release();
  void TakeStorage(TMatrix& other) noexcept;

  uint32_t rows = 0;
  uint32_t cols = 0;
  double* elements = inlineElements;
  double inlineElements[inlineCapacity] = {};
};

TMatrix operator+(const TMatrix& a, const TMatrix& b);  // ends the process on a shape mismatch
TMatrix operator-(const TMatrix& a, const TMatrix& b);  // posts the quit request on a shape mismatch
TMatrix operator-(const TMatrix& a);
TMatrix operator*(const TMatrix& a, const TMatrix& b);
TMatrix operator*(double s, const TMatrix& a);
TMatrix operator*(const TMatrix& a, double s);

double SquaredNorm(const TMatrix& a);
double Dot(const TMatrix& a, const TMatrix& b);
double Determinant(const TMatrix& a);
TMatrix Cross(const TMatrix& a, const TMatrix& b);
