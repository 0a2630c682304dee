#include "hydraulics/exact_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace calc {
namespace {

// Small residuals whose roots are known, each counting its own evaluations so
// that a solve's count can be held against the calls it really made.
struct Counted {
  std::function<double(double)> f;
  int calls = 0;
  DepthResidual Residual() {
    return [this](double depth) {
      ++calls;
      return f(depth);
    };
  }
};

double Cubic(double x) { return x * x * x - 2; }      // root 2^(1/3)
double Step(double x) { return x < 1 ? -1.0 : 1.0; }  // a jump at 1, no root
double Line(double x) { return x; }                   // root 0, no depth

// The outcome agrees with itself and with the residual: its count is the
// calls made, its last residual is that of its last depth, and a root is
// the last depth and within the tolerance.
void ExpectConsistent(const RootOutcome& outcome, const Counted& counted,
                      const std::function<double(double)>& f) {
  EXPECT_EQ(outcome.evaluations, counted.calls);
  if (outcome.evaluations > 0) {
    EXPECT_EQ(outcome.last_residual, f(outcome.last_depth));
  }
  EXPECT_EQ(outcome.root.has_value(), outcome.ending == RootEnding::Found);
  if (outcome.root) {
    EXPECT_EQ(*outcome.root, outcome.last_depth);
    EXPECT_LE(std::fabs(outcome.last_residual), kResidualTolerance);
  }
}

// The outcome ends as the case expects, with the count and last depth it
// gives where it gives them; the cases' one root is the cube root of 2.
template <class Case>
void ExpectEnding(const RootOutcome& outcome, const Counted& counted, const Case& c) {
  EXPECT_EQ(outcome.ending, c.ending);
  ExpectConsistent(outcome, counted, c.f);
  if (c.evaluations) {
    EXPECT_EQ(outcome.evaluations, *c.evaluations);
  }
  if (c.last_depth) {
    EXPECT_EQ(outcome.last_depth, *c.last_depth);
  }
  if (c.ending == RootEnding::Found) {
    EXPECT_NEAR(*outcome.root, std::cbrt(2.0), 1e-12);
  }
}

struct BetweenCase {
  std::string name;
  double (*f)(double);
  double low;
  double high;
  int budget;
  RootEnding ending;
  std::optional<int> evaluations;    // where the count is fixed by the budget or the ends
  std::optional<double> last_depth;  // where the last depth is known beforehand
};

void PrintTo(const BetweenCase& c, std::ostream* os) { *os << c.name; }

class RootBetweenEnding : public testing::TestWithParam<BetweenCase> {};

TEST_P(RootBetweenEnding, EndsAsExpected) {
  const BetweenCase& c = GetParam();
  Counted counted{c.f};
  const RootOutcome outcome =
      RootBetween(counted.Residual(), c.low, c.high, c.f(c.low), c.f(c.high), c.budget);
  ExpectEnding(outcome, counted, c);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RootBetweenEnding,
    testing::Values(
        BetweenCase{"found", Cubic, 1, 2, kSolveBudget, RootEnding::Found, std::nullopt,
                    std::nullopt},
        // Nothing is evaluated: the last depth and residual are those given.
        BetweenCase{"no_sign_change", Cubic, 2, 3, kSolveBudget, RootEnding::NoSignChange, 0, 3},
        // Two steps of the solver, then the check of the middle of what is
        // left of the bracket, which is no root yet.
        BetweenCase{"budget_spent", Cubic, 0.5, 100, 2, RootEnding::BudgetSpent, 3, std::nullopt},
        // A budget of 0 is one evaluation.
        BetweenCase{"budget_of_none", Cubic, 0.5, 100, 0, RootEnding::BudgetSpent, 2, std::nullopt},
        BetweenCase{"jump", Step, 0.5, 2, kSolveBudget, RootEnding::ResidualTooLarge, std::nullopt,
                    std::nullopt},
        // The secant lands on 0 itself: a root, but no depth.
        BetweenCase{"root_at_zero", Line, -1, 1, kSolveBudget, RootEnding::NotADepth, 1, 0},
        BetweenCase{"ends_out_of_order", Cubic, 2, 1, kSolveBudget, RootEnding::SolverRefused, 0,
                    1}),
    [](const testing::TestParamInfo<BetweenCase>& info) { return info.param.name; });

TEST(RootBetween, AnEndWithNoResidualIsTheRoot) {
  Counted counted{[](double x) { return x - 1.5; }};
  const RootOutcome outcome = RootBetween(counted.Residual(), 1.5, 2, 0, 0.5);
  EXPECT_EQ(outcome.ending, RootEnding::Found);
  EXPECT_EQ(outcome.root, 1.5);
  EXPECT_EQ(outcome.evaluations, 1);  // the check alone
}

TEST(RootBetween, AResidualThatThrowsIsRefused) {
  const DepthResidual throws = [](double) -> double { throw std::runtime_error("no section"); };
  const RootOutcome outcome = RootBetween(throws, 1, 2, -1, 1);
  EXPECT_EQ(outcome.ending, RootEnding::SolverRefused);
  EXPECT_EQ(outcome.evaluations, 1);
  EXPECT_FALSE(outcome.root);
}

struct RisingCase {
  std::string name;
  double (*f)(double);
  int budget;
  RootEnding ending;
  std::optional<int> evaluations;
  std::optional<double> last_depth;
};

void PrintTo(const RisingCase& c, std::ostream* os) { *os << c.name; }

class RisingRootEnding : public testing::TestWithParam<RisingCase> {};

TEST_P(RisingRootEnding, EndsAsExpected) {
  const RisingCase& c = GetParam();
  Counted counted{c.f};
  const RootOutcome outcome = RisingRoot(counted.Residual(), 1.0, c.budget);
  ExpectEnding(outcome, counted, c);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RisingRootEnding,
    testing::Values(RisingCase{"found", Cubic, kSolveBudget, RootEnding::Found, std::nullopt,
                               std::nullopt},
                    // The guess, then doubled four times to 16 without a change of sign.
                    RisingCase{"never_changes_sign", [](double) { return -1.0; }, 5,
                               RootEnding::CouldNotBracket, 5, 16},
                    // The guess and its double bracket the root; one step of the solver
                    // leaves the budget spent, and the check finds no root.
                    RisingCase{"budget_spent", Cubic, 3, RootEnding::BudgetSpent, 4, std::nullopt}),
    [](const testing::TestParamInfo<RisingCase>& info) { return info.param.name; });

// (x - 1)(x - 3): a change of sign between 0.5 and 2 and between 2 and 4,
// and a root on the grid itself at 3 of the second grid.
double TwoRoots(double x) { return (x - 1) * (x - 3); }

TEST(RootsOnGrid, SolvesEachChangeOfSignWithItsBudget) {
  const std::vector<double> grid = {0.5, 2, 4};
  Counted counted{TwoRoots};
  const GridRoots found = RootsOnGrid(counted.Residual(), grid);
  ASSERT_EQ(found.roots.size(), 2u);
  EXPECT_NEAR(found.roots[0], 1, 1e-12);
  EXPECT_NEAR(found.roots[1], 3, 1e-12);
  ASSERT_EQ(found.solves.size(), 2u);
  EXPECT_EQ(found.solves[0].ending, RootEnding::Found);
  EXPECT_EQ(found.solves[1].ending, RootEnding::Found);
  EXPECT_EQ(found.evaluations, counted.calls);
  EXPECT_EQ(found.evaluations, 3 + found.solves[0].evaluations + found.solves[1].evaluations);

  Counted starved{TwoRoots};
  const GridRoots spent = RootsOnGrid(starved.Residual(), grid, 1);
  EXPECT_TRUE(spent.roots.empty());
  ASSERT_EQ(spent.solves.size(), 2u);
  for (const RootOutcome& solve : spent.solves) {
    EXPECT_EQ(solve.ending, RootEnding::BudgetSpent);
    EXPECT_EQ(solve.evaluations, 2);  // one step and the check
  }
  EXPECT_EQ(spent.evaluations, starved.calls);
}

TEST(RootsOnGrid, ARootOnTheGridNeedsNoSolve) {
  const std::vector<double> grid = {2, 3, 4};
  const GridRoots found = RootsOnGrid(TwoRoots, grid);
  EXPECT_EQ(found.roots, std::vector<double>{3});
  EXPECT_TRUE(found.solves.empty());
  EXPECT_EQ(found.evaluations, 3);
}

// A peak of 5 at 2.
double Hill(double x) { return 5 - (x - 2) * (x - 2); }

TEST(GreatestBetween, FindsThePeakOrSpendsItsBudget) {
  const PeakOutcome peak = GreatestBetween(Hill, 0, 5);
  EXPECT_EQ(peak.ending, RootEnding::Found);
  EXPECT_NEAR(peak.peak.depth, 2, 1e-7);  // a smooth peak: half the digits
  EXPECT_NEAR(peak.peak.value, 5, 1e-14);
  EXPECT_LT(peak.evaluations, kSolveBudget);

  // The start and two steps.
  const PeakOutcome spent = GreatestBetween(Hill, 0, 5, 2);
  EXPECT_EQ(spent.ending, RootEnding::BudgetSpent);
  EXPECT_EQ(spent.evaluations, 3);
  EXPECT_EQ(spent.peak.value, Hill(spent.peak.depth));
  EXPECT_GT(std::fabs(spent.peak.depth - 2), 1e-3);
}

}  // namespace
}  // namespace calc
