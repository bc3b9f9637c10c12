/*
 * Steps through equal-sized subsets held as bit masks, and computes factorials, binomials and the
 * gamma function in doubles. Factorials up to 32 come from a table that grows on demand, larger
 * ones go through LogGamma, and Binomial subtracts logarithms. The masks and tables are static
 * storage, filled at first use.
 */
#include <cmath>

#include "polytope/Polytope.h"

// All zero until FillLowMask has run; entry m then has its m lowest bits set.
uint32_t LowMask[33];

namespace {

bool lowMaskFilled = false;

double factorialTable[33] = {1, 1, 2, 6, 24, 120, 720, 5040};
uint32_t factorialTop = 7;

double logFactorialCache[101];  // 0 marks an entry not computed yet

const double lnPi = std::log(3.141592653589793);

}  // namespace

void FillLowMask() {
  if (lowMaskFilled) return;
  LowMask[0] = 0;
  for (uint32_t m = 1; m <= 32; ++m) LowMask[m] = 2 * LowMask[m - 1] + 1;
  lowMaskFilled = true;
}

void NextSubset(TSubsetWalk& state) {
  FillLowMask();
  // A mask has 32 positions; a larger n would name bits that do not exist.
  const uint32_t n = state.n < 32 ? state.n : 32;
  uint32_t i = 0;
  while (i < n && (state.mask & (1u << i)) == 0) ++i;
  uint32_t j = i + 1;
  while (j < n && (state.mask & (1u << j)) != 0) ++j;
  // No set bit, or no clear position above the lowest run of set bits, means the walk is over;
  // mask 0 tells the caller so.
  if (i >= n || j >= n) {
    state.n = 0;
    state.mask = 0;
    return;
  }
  // Moves the top bit of the lowest run up one place and drops the rest of that run to the bottom.
  // From 0110, i = 1 and j = 3 give 1001.
  state.mask = (state.mask & ~LowMask[j]) | (1u << j) | LowMask[j - i - 1];
}

double Binomial(uint32_t n, uint32_t k) {
  // Must come first, as n - k would wrap around in unsigned arithmetic.
  if (k > n) return 0.0;
  return std::floor(std::exp(LogFactorial(n) - LogFactorial(k) - LogFactorial(n - k)) + 0.5);
}

double LogFactorial(uint32_t n) {
  if (n <= 1) return 0.0;
  if (n <= 32) return std::log(Factorial(n));
  if (n <= 100) {
    // Zero can serve as the marker because ln n! is above 0 for every n that gets here.
    if (logFactorialCache[n] == 0.0) logFactorialCache[n] = LogGamma(n + 1.0);
    return logFactorialCache[n];
  }
  return LogGamma(n + 1.0);
}

double Factorial(uint32_t n) {
  if (n > 32) return Gamma(n + 1.0);
  while (factorialTop < n) {
    ++factorialTop;
    factorialTable[factorialTop] = factorialTop * factorialTable[factorialTop - 1];
  }
  return factorialTable[n];
}

double LogGamma(double x) {
  static const double c[14] = {57.15623566586292,       -59.59796035547549,     14.136097974741746,
                               -0.4919138160976202,     3.399464998481189e-05,  4.652362892704858e-05,
                               -9.837447530487956e-05,  0.0001580887032249125,  -0.00021026444172410488,
                               0.00021743961811521265,  -0.0001643181065367639, 8.441822398385275e-05,
                               -2.6190838401581408e-05, 3.6899182659531625e-06};
  double ser = 0.9999999999999971;
  double y = x;
  for (int j = 0; j < 14; ++j) {
    y = y + 1;
    ser = ser + c[j] / y;
  }
  const double tmp = (x + 4.7421875) + 0.5;
  return (x + 0.5) * std::log(tmp) + (std::log(2.5066282746310007 * ser / x) - tmp);
}

double Gamma(double x) {
  // The reflection formula moves a negative x to 1 - x, since LogGamma needs a positive argument.
  if (x < 0) return std::exp(lnPi - LogGamma(1 - x)) / std::sin(3.141592653589793 * x);
  return std::exp(LogGamma(x));
}
