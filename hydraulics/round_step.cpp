#include "hydraulics/round_step.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// 10^k as the nearest double where that is within reach: a negative power is
// a division by an exact one, so that 0.1 and 0.01 are the doubles the user
// would type.
double PowerOfTen(int k) {
  constexpr int kLargestExactPower = 22;  // 10^22 is the last power of ten a double holds exactly
  if (k >= 0) return std::pow(10.0, k);
  if (-k <= kLargestExactPower) return 1.0 / std::pow(10.0, -k);
  return std::pow(10.0, k);
}

}  // namespace

double RoundStep(double span, int most_steps) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double most = std::max(most_steps, 1);
  // The answer lies within a decade of span / most; start one below the
  // decade's logarithm, since the logarithm may round up across a power. The
  // difference of logarithms stays finite where span / most would underflow.
  const int start = static_cast<int>(std::floor(std::log10(span) - std::log10(most))) - 1;
  constexpr double kMantissas[] = {1, 2, 5};
  for (int k = start; k <= start + 3; ++k) {
    const double power = PowerOfTen(k);
    for (double mantissa : kMantissas) {
      const double step = mantissa * power;
      if (std::isfinite(step) && step > 0 && span / step <= most) return step;
    }
  }
  // Only a span near the largest double gets here: its next round step
  // would overflow, and the span itself is one step.
  return span;
}

}  // namespace calc
