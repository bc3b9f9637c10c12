/*
 * Checks the counting helpers against known values and, for some logarithms, the standard library.
 * Subsets are bit masks: a walk starts at the lowest mask of a given size, and NextSubset steps it
 * until the mask becomes 0, which marks the end.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "polytope/Polytope.h"

namespace {

// The start mask is part of the list, and a start of 0 gives an empty one.
std::vector<uint32_t> Walk(uint32_t n, uint32_t start) {
  std::vector<uint32_t> masks;
  for (TSubsetWalk walk{n, start}; walk.mask != 0; NextSubset(walk)) masks.push_back(walk.mask);
  return masks;
}

}  // namespace

TEST(Combinatorics, LowMaskHoldsTheLowBitMasks) {
  // The table must be filled before it is read. Entry 32 cannot come from (1u << 32) - 1, since
  // shifting by the full width is undefined.
  FillLowMask();
  EXPECT_EQ(LowMask[0], 0u);
  EXPECT_EQ(LowMask[1], 1u);
  EXPECT_EQ(LowMask[4], 15u);
  EXPECT_EQ(LowMask[31], 0x7FFFFFFFu);
  EXPECT_EQ(LowMask[32], 0xFFFFFFFFu);
}

TEST(Combinatorics, SubsetWalkVisitsEachSubsetOnceInColexOrder) {
  // Among masks with equally many bits this order is plain numeric order.
  EXPECT_EQ(Walk(4, 3), (std::vector<uint32_t>{3, 5, 6, 9, 10, 12}));
  EXPECT_EQ(Walk(5, 3), (std::vector<uint32_t>{3, 5, 6, 9, 10, 12, 17, 18, 20, 24}));
  EXPECT_EQ(Walk(5, 7).size(), 10u);
  EXPECT_EQ(Walk(4, 15), std::vector<uint32_t>{15});
  // All 32 positions: every subset of 31 of them, the missing bit climbing from 31 down to 0.
  const std::vector<uint32_t> wide = Walk(32, 0x7FFFFFFFu);
  ASSERT_EQ(wide.size(), 32u);
  for (uint32_t t = 0; t < 32; ++t) EXPECT_EQ(wide[t], ~(1u << (31 - t))) << t;

  // 12 is binary 1100, the highest pair in four positions, so the next step ends the walk and
  // clears n too.
  TSubsetWalk last{4, 12};
  NextSubset(last);
  EXPECT_EQ(last.mask, 0u);
  EXPECT_EQ(last.n, 0u);
  TSubsetWalk empty{4, 0};
  NextSubset(empty);
  EXPECT_EQ(empty.mask, 0u);
  EXPECT_EQ(empty.n, 0u);
}

TEST(Combinatorics, BinomialRows) {
  const double row4[] = {1, 4, 6, 4, 1};
  for (uint32_t k = 0; k <= 4; ++k) EXPECT_EQ(Binomial(4, k), row4[k]) << k;
  const double row5[] = {1, 5, 10, 10, 5, 1};
  for (uint32_t k = 0; k <= 5; ++k) EXPECT_EQ(Binomial(5, k), row5[k]) << k;
  EXPECT_EQ(Binomial(4, 5), 0.0);
  EXPECT_EQ(Binomial(40, 20), 137846528820.0);  // through the gamma branch of the log-factorial
}

TEST(Combinatorics, FactorialsAndTheirLogarithms) {
  EXPECT_EQ(Factorial(10), 3628800.0);
  EXPECT_EQ(Factorial(9), 362880.0);
  EXPECT_EQ(Factorial(0), 1.0);
  // Numbers this large are compared as ratios, which makes the tolerance relative.
  EXPECT_NEAR(Factorial(32) / 263130836933693530167218012160000000.0, 1.0, 1e-15);
  EXPECT_NEAR(Factorial(33) / 8683317618811886495518194401280000000.0, 1.0, 1e-12);
  EXPECT_EQ(LogFactorial(0), 0.0);
  EXPECT_EQ(LogFactorial(1), 0.0);
  EXPECT_NEAR(LogFactorial(5), std::log(120.0), 1e-15);
  const double first = LogFactorial(50);
  EXPECT_NEAR(first, 148.477767, 1e-6);
  // A repeated call must give the identical value, not just a close one.
  EXPECT_EQ(LogFactorial(50), first);
  EXPECT_NEAR(LogFactorial(200), std::lgamma(201.0), 1e-9);
}

TEST(Combinatorics, GammaOnBothSidesOfZero) {
  const double pi = 3.141592653589793;
  EXPECT_NEAR(Gamma(0.5), std::sqrt(pi), 1e-13);
  EXPECT_NEAR(Gamma(5.0), 24.0, 1e-11);
  // From Gamma(x) = Gamma(x + 1) / x: sqrt(pi) / -0.5 is -2 sqrt(pi), and dividing that by -1.5
  // gives 4/3 sqrt(pi).
  EXPECT_NEAR(Gamma(-0.5), -2.0 * std::sqrt(pi), 1e-12);
  EXPECT_NEAR(Gamma(-1.5), 4.0 / 3.0 * std::sqrt(pi), 1e-12);
  EXPECT_NEAR(LogGamma(10.5), std::lgamma(10.5), 1e-12);
}
