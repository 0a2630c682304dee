#include "hydraulics/round_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc {
namespace {

struct StepCase {
  double span;
  int most_steps;
  double step;
};

TEST(RoundStepTest, GivesTheSmallestRoundStepWithinTheCount) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const StepCase cases[] = {
      {1, 20, 0.05},
      {2, 20, 0.1},
      {10, 20, 0.5},
      {7, 10, 1},
      {7, 5, 2},
      {13, 5, 5},
      {100, 10, 10},
      {101, 10, 20},
      {0.003, 3, 0.001},
      {3, 0, 5},  // fewer than one step is taken
                  // as one
      {0, 20, 1},
      {-4, 20, 1},
      {nan, 20, 1},
      {inf, 20, 1},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(RoundStep(c.span, c.most_steps), c.step) << c.span << " in " << c.most_steps;
  }
}

// The mantissa of a positive step: 1, 2 or 5 up to rounding.
double Mantissa(double step) { return step / std::pow(10.0, std::floor(std::log10(step) + 1e-9)); }

// 5 -> 2, 2 -> 1 and 1 -> 0.5 times the power.
double NextSmallerRoundStep(double step) {
  return std::fabs(Mantissa(step) - 5) < 1e-6 ? step * 2 / 5 : step / 2;
}

TEST(RoundStepTest, IsRoundAndNoSmallerRoundStepFitsOverManyDecades) {
  for (int most : {1, 4, 10, 20, 37}) {
    for (double span = 3.1e-12; span < 1e15; span *= 1.37) {
      const double step = RoundStep(span, most);
      ASSERT_TRUE(std::isfinite(step) && step > 0) << span;
      const double mantissa = Mantissa(step);
      EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                  std::fabs(mantissa - 5) < 1e-9)
          << span << " gives " << step;
      EXPECT_LE(span / step, most) << span;
      EXPECT_GT(span / NextSmallerRoundStep(step), most) << span << " gives " << step;
    }
  }
}

TEST(RoundStepTest, StaysFiniteAtTheEndsOfTheDoubles) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_TRUE(std::isfinite(RoundStep(largest, 1)));
  EXPECT_LE(largest / RoundStep(largest, 1), 1);
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_GT(RoundStep(tiny, 20), 0);
}

}  // namespace
}  // namespace calc
