/*
 * Checks matrix storage, arithmetic, determinants and the reaction to bad shapes. Make fills a
 * matrix from a flat row-major list and Elements reads it back in the same order, so whole results
 * can be compared with numbers worked out by hand. Mismatched shapes take two paths: a sum ends
 * the process and so runs in a death test's child, while a difference posts a quit through the
 * platform services and returns. For the second path a fixture installs a recorder before the test
 * and puts the earlier services back afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linalg/Matrix.h"
#include "platform/Platform.h"

namespace {

// Values come in row-major order. With too few of them at() throws, which fails the test instead
// of reading past the list; extra ones are ignored.
TMatrix Make(uint32_t rows, uint32_t cols, const std::vector<double>& values) {
  TMatrix m(rows, cols);
  for (uint32_t i = 0; i < m.Size(); ++i) m.At(i) = values.at(i);
  return m;
}

std::vector<double> Elements(const TMatrix& m) { return std::vector<double>(m.Data(), m.Data() + m.Size()); }

// Records the quit requests instead of passing them to a message loop.
class TQuitRecorder : public TPlatformServices {
 public:
  void PostQuit(int exitCode) override { quitCodes.push_back(exitCode); }
  void Beep(TBeep) override {}
  void SeedRandom(unsigned) override {}
  int Random15() override { return 0; }
  std::string DebugLogPath() override { return "vornix-test.txt"; }
  std::vector<int> quitCodes;
};

// The recorder is a member and dies with the fixture, so TearDown must uninstall it first.
// TearDown also runs after a failed ASSERT.
class MatrixQuit : public ::testing::Test {
 protected:
  void SetUp() override { previous = SetPlatform(&recorder); }
  void TearDown() override { SetPlatform(previous == &DefaultPlatform() ? nullptr : previous); }
  TQuitRecorder recorder;
  TPlatformServices* previous = nullptr;
};

}  // namespace

TEST(Matrix, ShapedConstructionIsZeroAndRowMajor) {
  TMatrix m(3, 4);
  EXPECT_EQ(m.Rows(), 3u);
  EXPECT_EQ(m.Cols(), 4u);
  ASSERT_EQ(m.Size(), 12u);
  EXPECT_EQ(Elements(m), std::vector<double>(12, 0.0));
  // Row 1, column 2 of a four-column matrix is flat index 1 * 4 + 2 = 6.
  m(1, 2) = 7.0;
  EXPECT_EQ(m.At(6), 7.0);
  EXPECT_EQ(TMatrix().Size(), 0u);
}

// Small shapes live inline and large ones on the heap; either way copies and moves must own
// their elements, and assignment across the two storage kinds must take the new shape.
TEST(Matrix, CopiesAndMovesOwnTheirElementsInlineAndOnTheHeap) {
  for (uint32_t rows : {3u, 5u}) {
    SCOPED_TRACE(rows);
    TMatrix a(rows, 4);
    for (uint32_t i = 0; i < a.Size(); ++i) a.At(i) = i + 1.0;
    const std::vector<double> original = Elements(a);

    TMatrix copy(a);
    copy.At(0) = -1.0;
    EXPECT_EQ(Elements(a), original);

    TMatrix assigned(2, 2);
    assigned = a;
    EXPECT_EQ(assigned.Rows(), rows);
    EXPECT_EQ(Elements(assigned), original);
    assigned.At(1) = -2.0;
    EXPECT_EQ(a.At(1), 2.0);

    TMatrix large(6, 6);
    large = a;
    EXPECT_EQ(Elements(large), original);
    TMatrix shrunk(a);
    shrunk = TMatrix(6, 6);
    EXPECT_EQ(shrunk.Size(), 36u);
    EXPECT_EQ(Elements(shrunk), std::vector<double>(36, 0.0));

    // copy still holds the -1 written above, so finding it at the end shows that the elements
    // travelled through both moves. The last element was never changed: 12 for three rows, 20 for
    // five.
    TMatrix moved(std::move(copy));
    EXPECT_EQ(moved.At(0), -1.0);
    EXPECT_EQ(moved.Size(), rows * 4);
    TMatrix target;
    target = std::move(moved);
    EXPECT_EQ(target.At(0), -1.0);
    EXPECT_EQ(target.At(rows * 4 - 1), rows * 4.0);

    // Self-assignment must not release or overwrite the elements before they are read.
    TMatrix& self = a;
    a = self;
    EXPECT_EQ(Elements(a), original);
  }
}

TEST(Matrix, ElementwiseArithmetic) {
  const TMatrix a = Make(2, 2, {1, 2, 3, 4});
  const TMatrix b = Make(2, 2, {10, 20, 30, 40});
  EXPECT_EQ(Elements(a + b), (std::vector<double>{11, 22, 33, 44}));
  EXPECT_EQ(Elements(b - a), (std::vector<double>{9, 18, 27, 36}));
  EXPECT_EQ(Elements(-a), (std::vector<double>{-1, -2, -3, -4}));
  EXPECT_EQ(Elements(2.0 * a), (std::vector<double>{2, 4, 6, 8}));
  EXPECT_EQ(Elements(a * 0.5), (std::vector<double>{0.5, 1, 1.5, 2}));

  TMatrix c = a;
  EXPECT_EQ(&(c += b), &c);
  EXPECT_EQ(Elements(c), (std::vector<double>{11, 22, 33, 44}));
  c -= b;
  EXPECT_EQ(Elements(c), Elements(a));
  c *= 3.0;
  EXPECT_EQ(Elements(c), (std::vector<double>{3, 6, 9, 12}));
  c.Zero();
  EXPECT_EQ(Elements(c), std::vector<double>(4, 0.0));
}

TEST(Matrix, ProductOfNonSquareShapes) {
  const TMatrix a = Make(2, 3, {1, 2, 3, 4, 5, 6});
  const TMatrix b = Make(3, 2, {7, 8, 9, 10, 11, 12});
  // The top left entry is 1*7 + 2*9 + 3*11 = 58; the shared dimension of 3 drops out, leaving 2x2.
  const TMatrix p = a * b;
  EXPECT_EQ(p.Rows(), 2u);
  EXPECT_EQ(p.Cols(), 2u);
  EXPECT_EQ(Elements(p), (std::vector<double>{58, 64, 139, 154}));
  const TMatrix v = Make(3, 1, {1, -1, 2});
  EXPECT_EQ(Elements(a * v), (std::vector<double>{5, 11}));
}

TEST(Matrix, DiagonalOperationsOnRectangularShapes) {
  TMatrix m(3, 4);
  // Filled with 9 first, so that an entry left unwritten would show.
  for (uint32_t i = 0; i < m.Size(); ++i) m.At(i) = 9.0;
  m.SetScaledIdentity(2.5);
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 4; ++c) EXPECT_EQ(m(r, c), r == c ? 2.5 : 0.0) << r << "," << c;
  }
  m.SetScaledIdentity(0.0);
  EXPECT_EQ(Elements(m), std::vector<double>(12, 0.0));
  // Multiplying a ready identity by NaN would turn its zeros into NaN as well, so the off-diagonal
  // zeros must not depend on the scale.
  m.SetScaledIdentity(NAN);
  EXPECT_TRUE(std::isnan(m(2, 2)));
  EXPECT_EQ(m(2, 3), 0.0);

  TMatrix t(4, 3);
  for (uint32_t i = 0; i < t.Size(); ++i) t.At(i) = i;
  // Entry (r, c) starts as 3r + c, so (2, 2) goes from 8 to 9. Row 3 has no diagonal entry and
  // stays 9, 10, 11.
  t.AddToDiagonal(1.0);
  for (uint32_t r = 0; r < 4; ++r) {
    for (uint32_t c = 0; c < 3; ++c) EXPECT_EQ(t(r, c), r * 3.0 + c + (r == c ? 1.0 : 0.0)) << r << "," << c;
  }
}

TEST(Matrix, SetColumnWritesOnlyThatColumnForTheVectorsRows) {
  TMatrix m(3, 3);
  m.SetColumn(1, Make(2, 1, {5, 6}));
  EXPECT_EQ(Elements(m), (std::vector<double>{0, 5, 0, 0, 6, 0, 0, 0, 0}));
}

TEST(Matrix, ScalarResults) {
  EXPECT_EQ(SquaredNorm(Make(2, 2, {1, -2, 3, 0.5})), 14.25);
  EXPECT_EQ(SquaredNorm(TMatrix()), 0.0);
  // Only the first argument's rows bound the sum.
  EXPECT_EQ(Dot(Make(3, 1, {1, 2, 3}), Make(4, 1, {4, 5, 6, 100})), 32.0);
  EXPECT_EQ(Elements(Cross(Make(3, 1, {1, 0, 0}), Make(3, 1, {0, 1, 0}))), (std::vector<double>{0, 0, 1}));
  // The fourth element, 99, takes no part: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
  EXPECT_EQ(Elements(Cross(Make(4, 1, {1, 2, 3, 99}), Make(3, 1, {4, 5, 6}))), (std::vector<double>{-3, 6, -3}));
}

TEST(Matrix, DeterminantPivotsOnTheLargestScaledEntry) {
  struct TCase {
    const char* name;
    uint32_t rows, cols;
    std::vector<double> values;
    double expected;
  };
  const TCase cases[] = {
      {"2x2 pivots on row 1", 2, 2, {1, 2, 3, 4}, -2.0},
      {"empty", 0, 0, {}, 1.0},
      {"more rows than columns", 3, 2, {1, 2, 3, 4, 5, 6}, 0.0},
      {"zero column", 3, 3, {1, 0, 2, 3, 0, 4, 5, 0, 6}, 0.0},
      {"zero leading entry needs a swap", 2, 2, {0, 1, 1, 0}, -1.0},
      {"3x3", 3, 3, {2, -1, 0, -1, 2, -1, 0, -1, 2}, 4.0},
      {"4x4 permutation with scaling", 4, 4, {0, 0, 3, 0, 0, 0, 0, 2, 5, 0, 0, 0, 0, 7, 0, 0}, 210.0},
  };
  // In the 4x4 case the nonzero entries multiply to 3*2*5*7 = 210, and two row swaps bring them
  // onto the diagonal, so the sign stays positive.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TMatrix a = Make(c.rows, c.cols, c.values);
    EXPECT_NEAR(Determinant(a), c.expected, 1e-12);
    EXPECT_EQ(Elements(a), c.values);
  }
  // The choice of pivot shows in the rounding, so these results are exact.
  const TCase rounded[] = {
      // Pivoting on the largest entry of the column would pick row 2 first and round the result
      // to -691.4999999999999; scaled by each row's largest entry, row 1 is chosen.
      {"largest scaled entry", 3, 3, {1, 2, 100, 2, 1, 5, 5, 0.3, 100}, -691.5},
      // Rows 0 and 2 tie at a scaled 1 in the first column: the earlier one is the pivot (row 2
      // would give 13.059999999999999).
      {"tie goes to the earlier row", 3, 3, {7, 1, 0.3, 2, 3, 7, 2, 0.1, 0.3}, 13.06},
  };
  // The scaled first column of the first case is 1/100, 2/5 and 5/100, so row 1 wins with 0.4. A
  // tolerance would hide the last-digit difference that tells the pivots apart.
  for (const TCase& c : rounded) EXPECT_EQ(Determinant(Make(c.rows, c.cols, c.values)), c.expected) << c.name;
}

TEST(MatrixDeath, SumOfMismatchedShapesExitsWithStatusZero) {
  const TMatrix a(4, 1), b(3, 1);
  EXPECT_EXIT(a + b, ::testing::ExitedWithCode(0), "");
  // These agree in rows and differ only in columns, so both dimensions must be compared.
  EXPECT_EXIT(TMatrix(4, 1) += TMatrix(4, 2), ::testing::ExitedWithCode(0), "");
}

// EXPECT_DEATH does not accept exit status 0, so these accesses must end the process differently
// from a mismatched sum.
TEST(MatrixDeath, AccessOutsideTheElementsEndsTheProcess) {
  TMatrix m(3, 4);
  EXPECT_DEATH(m.At(12), "");
  EXPECT_DEATH(m(3, 0), "");
  // As a flat index this would be 4, well inside the 12 elements, so the column needs its own
  // check.
  EXPECT_DEATH(m(0, 4), "");
  EXPECT_DEATH(Make(2, 3, {1, 2, 3, 4, 5, 6}) * TMatrix(2, 2), "");
  EXPECT_DEATH(Dot(TMatrix(4, 1), TMatrix(3, 1)), "");
  EXPECT_DEATH(m.SetColumn(4, TMatrix(3, 1)), "");
}

TEST_F(MatrixQuit, DifferenceOfMismatchedShapesPostsQuitAndLeavesTheTargetAlone) {
  const TMatrix a = Make(4, 1, {1, 2, 3, 4});
  const TMatrix b = Make(3, 1, {5, 6, 7});
  // Unlike a sum, this returns after posting the quit, and the result has the left side's four
  // rows.
  const TMatrix d = a - b;
  ASSERT_EQ(recorder.quitCodes, std::vector<int>{0});
  EXPECT_EQ(d.Rows(), 4u);

  TMatrix target = b;
  target -= a;
  EXPECT_EQ(recorder.quitCodes, (std::vector<int>{0, 0}));
  EXPECT_EQ(Elements(target), (std::vector<double>{5, 6, 7}));

  TMatrix same = b;
  same -= b;
  EXPECT_EQ(recorder.quitCodes.size(), 2u);
}
