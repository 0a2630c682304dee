#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Root finding of the flow details, on Boost.Math's solvers: a depth is
// solved to a stop test on the depth itself, within a budget of evaluations,
// and kept only where its residual shows that it is a root. Each solve says
// how it ended, so that a caller (or a test) can tell a root that is not
// there from one the budget did not reach.
namespace calc {

// A residual of a depth (ft): 0 at the depth looked for. The residuals of
// the details are differences of logarithms, so that their size is a
// relative error of the quantity matched.
using DepthResidual = std::function<double(double)>;

// Two depths are one when they lie this close (ft), closer by their own
// share below 1 ft, or, for depths too large to be told apart so finely, a
// few units in the last place apart.
inline constexpr double kDepthTolerance = 1e-12;
// A root is kept only where its residual is at most this.
inline constexpr double kResidualTolerance = 1e-9;
// The most evaluations the solver of one solve may make unless its caller
// sets another budget; a budget below 1 counts as 1. The check of the root
// found is one evaluation more. The budget is a guard against a residual
// that keeps changing its mind, not a limit an ordinary solve meets.
inline constexpr int kSolveBudget = 200;

bool DepthsAgree(double a, double b);

// How a solve ended.
enum class RootEnding {
  Found,             // a depth whose residual is within kResidualTolerance
  NoSignChange,      // the residuals at the two ends given have one sign
  CouldNotBracket,   // the walk out from the guess met no change of sign within the budget
  BudgetSpent,       // the budget ran out before the depths closed in, on no root
  ResidualTooLarge,  // the depths closed in on a change of sign that is no root (a jump)
  NotADepth,         // the solver closed in on a depth not above 0 or not finite
  SolverRefused,     // the solver would not take the bracket, or the residual threw
};

// What one solve did.
struct RootOutcome {
  RootEnding ending = RootEnding::NoSignChange;
  // The root, when found.
  std::optional<double> root;
  // Every evaluation of the residual the solve made, the check of the root
  // included (the residuals given by the caller are not counted).
  int evaluations = 0;
  // The depth last evaluated and its residual: for a solve that found a
  // root, the root itself. Before any evaluation, the upper depth given (or
  // the guess) and the residual given there (or 0).
  double last_depth = 0;
  double last_residual = 0;
};

// The root between two depths whose residuals have opposite signs.
RootOutcome RootBetween(const DepthResidual& residual, double low, double high, double residual_low,
                        double residual_high, int budget = kSolveBudget);

// The root of a residual that rises with the depth, bracketed outwards from
// `guess` (above 0); none when no depth above 0 brackets one within the
// budget, which the walk and the solve share.
RootOutcome RisingRoot(const DepthResidual& residual, double guess, int budget = kSolveBudget);

// Every root at a change of sign between neighbouring depths of `grid`
// (rising, above 0), lowest first, with how the solve of each change of sign
// ended; `budget` is that of each solve.
struct GridRoots {
  std::vector<double> roots;
  std::vector<RootOutcome> solves;  // one for each change of sign, lowest first
  int evaluations = 0;              // those at the depths of the grid and every solve's
};
GridRoots RootsOnGrid(const DepthResidual& residual, std::span<const double> grid,
                      int budget = kSolveBudget);

// Where `value` is greatest between two depths, for a value with one peak
// there. The depth of a smooth peak is known only to about the square root
// of the precision; the value to the precision itself.
struct Peak {
  double depth;
  double value;
};
// The search for a peak ends Found, when its bracket has closed in, or
// BudgetSpent, with the best depth met so far.
struct PeakOutcome {
  RootEnding ending = RootEnding::Found;
  Peak peak{0, 0};
  int evaluations = 0;
  double last_depth = 0;  // the depth last evaluated
};
PeakOutcome GreatestBetween(const std::function<double(double)>& value, double low, double high,
                            int budget = kSolveBudget);

}  // namespace calc
