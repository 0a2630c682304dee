#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Root finding of the flow details, on Boost.Math's solvers: a depth is
// solved to a stop test on the depth itself, within a budget of evaluations,
// and kept only where its residual shows that it is a root.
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
// The most evaluations one solve may make.
inline constexpr int kSolveBudget = 200;

bool DepthsAgree(double a, double b);

// The root between two depths whose residuals have opposite signs.
std::optional<double> RootBetween(const DepthResidual& residual, double low, double high,
                                  double residual_low, double residual_high);

// The root of a residual that rises with the depth, bracketed outwards from
// `guess` (above 0); none when no depth above 0 brackets one.
std::optional<double> RisingRoot(const DepthResidual& residual, double guess);

// Every root at a change of sign between neighbouring depths of `grid`
// (rising, above 0), lowest first.
std::vector<double> RootsOnGrid(const DepthResidual& residual, std::span<const double> grid);

// Where `value` is greatest between two depths, for a value with one peak
// there. The depth of a smooth peak is known only to about the square root
// of the precision; the value to the precision itself.
struct Peak {
  double depth;
  double value;
};
Peak GreatestBetween(const std::function<double(double)>& value, double low, double high);

}  // namespace calc
