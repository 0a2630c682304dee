#include "hydraulics/exact_roots.h"

#include <algorithm>
#include <boost/math/policies/error_handling.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace calc {
namespace {

// Boost's own tolerances count relative bits; the details stop on the depth.
struct DepthStop {
  bool operator()(double a, double b) const { return DepthsAgree(a, b); }
};

// A residual an infinite section makes infinite is kept finite, so that the
// solvers' interpolation stays defined; its sign is what brackets a root.
double Bounded(double value) {
  constexpr double kLargest = 1e300;
  if (value > kLargest) return kLargest;
  if (value < -kLargest) return -kLargest;
  return value;
}

// Boost counts its budget unsigned, and some of its loops count down past 0
// when given none: every solve may make at least one evaluation.
std::uintmax_t BudgetOf(int budget) { return static_cast<std::uintmax_t>(std::max(budget, 1)); }

// The residual as one solve evaluates it: each evaluation is counted and
// kept as the last one. Boost copies its function, so this holds references.
class CountedResidual {
 public:
  CountedResidual(const DepthResidual& residual, RootOutcome& outcome)
      : residual_(residual), outcome_(outcome) {}
  double operator()(double depth) const {
    ++outcome_.evaluations;
    outcome_.last_depth = depth;
    outcome_.last_residual = std::numeric_limits<double>::quiet_NaN();  // until it returns
    outcome_.last_residual = residual_(depth);
    return outcome_.last_residual;
  }

 private:
  const DepthResidual& residual_;
  RootOutcome& outcome_;
};

// Ends a solve on the bracket its solver returned: the middle of the bracket
// is the root where its own residual shows it. `closed` says whether the
// solver met its stop test, or ran out of budget first.
void Finish(const CountedResidual& counted, std::pair<double, double> bracket,
            RootOutcome& outcome) {
  const bool closed = bracket.first == bracket.second || DepthsAgree(bracket.first, bracket.second);
  const double root = bracket.first + (bracket.second - bracket.first) / 2;
  if (!std::isfinite(root) || !(root > 0)) {
    outcome.ending = RootEnding::NotADepth;
    return;
  }
  if (std::fabs(counted(root)) <= kResidualTolerance) {
    outcome.ending = RootEnding::Found;
    outcome.root = root;
    return;
  }
  outcome.ending = closed ? RootEnding::ResidualTooLarge : RootEnding::BudgetSpent;
}

}  // namespace

bool DepthsAgree(double a, double b) {
  const double size = std::fmax(std::fabs(a), std::fabs(b));
  // 1e-12 ft, and as many parts of a depth below 1 ft; a few units in the
  // last place where a depth is too large for 1e-12 ft.
  const double ulps = 4 * std::numeric_limits<double>::epsilon() * size;
  return std::fabs(b - a) <= std::fmax(kDepthTolerance * std::fmin(1.0, size), ulps);
}

RootOutcome RootBetween(const DepthResidual& residual, double low, double high, double residual_low,
                        double residual_high, int budget) {
  RootOutcome outcome;
  outcome.last_depth = high;
  outcome.last_residual = residual_high;
  const CountedResidual counted(residual, outcome);
  try {
    if (residual_low == 0) {
      Finish(counted, {low, low}, outcome);
      return outcome;
    }
    if (residual_high == 0) {
      Finish(counted, {high, high}, outcome);
      return outcome;
    }
    if (std::signbit(residual_low) == std::signbit(residual_high)) {
      outcome.ending = RootEnding::NoSignChange;
      return outcome;
    }
    // TOMS 748 keeps a bracket whose residuals differ in sign and narrows it
    // until DepthStop holds on its ends, a residual is exactly 0, or it has
    // made `budget` evaluations; it returns the bracket it reached either way.
    std::uintmax_t evaluations = BudgetOf(budget);
    const auto bounded = [&](double depth) { return Bounded(counted(depth)); };
    Finish(counted,
           boost::math::tools::toms748_solve(bounded, low, high, Bounded(residual_low),
                                             Bounded(residual_high), DepthStop{}, evaluations),
           outcome);
  } catch (const std::exception&) {
    // A bracket the solver cannot narrow (its ends out of order) holds no
    // root it can show; nor does a residual that cannot be evaluated.
    outcome.ending = RootEnding::SolverRefused;
  }
  return outcome;
}

RootOutcome RisingRoot(const DepthResidual& residual, double guess, int budget) {
  RootOutcome outcome;
  outcome.last_depth = guess;
  const CountedResidual counted(residual, outcome);
  const auto bounded = [&](double depth) { return Bounded(counted(depth)); };
  try {
    // The walk multiplies (or divides) the depth by 2, and by more the
    // longer it walks, until the residual changes sign; TOMS 748 then
    // narrows that bracket as in RootBetween. Both share the one budget: the
    // walk throws when it is spent before a change of sign.
    std::uintmax_t evaluations = BudgetOf(budget);
    Finish(counted,
           boost::math::tools::bracket_and_solve_root(bounded, guess, 2.0, true, DepthStop{},
                                                      evaluations),
           outcome);
  } catch (const boost::math::evaluation_error&) {
    outcome.ending = RootEnding::CouldNotBracket;  // no change of sign within the budget
  } catch (const std::exception&) {
    outcome.ending = RootEnding::SolverRefused;
  }
  return outcome;
}

GridRoots RootsOnGrid(const DepthResidual& residual, std::span<const double> grid, int budget) {
  GridRoots found;
  if (grid.empty()) return found;
  const auto at = [&](double depth) {
    ++found.evaluations;
    return residual(depth);
  };
  double low = grid.front();
  double residual_low = at(low);
  if (residual_low == 0) found.roots.push_back(low);
  // Invariant: residual_low is the residual at low == grid[k - 1], and every
  // root at or below low is in found.roots. One evaluation a depth of the
  // grid, and a solve of at most `budget` for each change of sign.
  for (std::size_t k = 1; k < grid.size(); ++k) {
    const double high = grid[k];
    const double residual_high = at(high);
    if (residual_high != 0 && residual_low != 0 &&
        std::signbit(residual_low) != std::signbit(residual_high)) {
      RootOutcome solve = RootBetween(residual, low, high, residual_low, residual_high, budget);
      found.evaluations += solve.evaluations;
      if (solve.root) found.roots.push_back(*solve.root);
      found.solves.push_back(std::move(solve));
    } else if (residual_high == 0) {
      found.roots.push_back(high);
    }
    low = high;
    residual_low = residual_high;
  }
  return found;
}

PeakOutcome GreatestBetween(const std::function<double(double)>& value, double low, double high,
                            int budget) {
  PeakOutcome outcome;
  outcome.last_depth = high;
  const auto negated = [&](double depth) {
    ++outcome.evaluations;
    outcome.last_depth = depth;
    return -value(depth);
  };
  // Brent's search keeps the best depth met and a bracket about it, and
  // stops when the bracket is within half the digits of the depth or after
  // `budget` steps of one evaluation each (one more starts it); it hands
  // back how many steps it made, all of them when the budget ran out.
  const std::uintmax_t steps = BudgetOf(budget);
  std::uintmax_t made = steps;
  const auto [depth, least] = boost::math::tools::brent_find_minima(
      negated, low, high, std::numeric_limits<double>::digits / 2, made);
  outcome.ending = made < steps ? RootEnding::Found : RootEnding::BudgetSpent;
  outcome.peak = {depth, -least};
  return outcome;
}

}  // namespace calc
