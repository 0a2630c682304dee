#include "hydraulics/exact_roots.h"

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

std::optional<double> Accepted(const DepthResidual& residual, std::pair<double, double> bracket) {
  const double root = bracket.first + (bracket.second - bracket.first) / 2;
  if (!std::isfinite(root) || !(root > 0)) return std::nullopt;
  if (!(std::fabs(residual(root)) <= kResidualTolerance)) return std::nullopt;
  return root;
}

}  // namespace

bool DepthsAgree(double a, double b) {
  const double size = std::fmax(std::fabs(a), std::fabs(b));
  // 1e-12 ft, and as many parts of a depth below 1 ft; a few units in the
  // last place where a depth is too large for 1e-12 ft.
  const double ulps = 4 * std::numeric_limits<double>::epsilon() * size;
  return std::fabs(b - a) <= std::fmax(kDepthTolerance * std::fmin(1.0, size), ulps);
}

std::optional<double> RootBetween(const DepthResidual& residual, double low, double high,
                                  double residual_low, double residual_high) {
  if (residual_low == 0) return Accepted(residual, {low, low});
  if (residual_high == 0) return Accepted(residual, {high, high});
  if (std::signbit(residual_low) == std::signbit(residual_high)) return std::nullopt;
  const auto bounded = [&](double depth) { return Bounded(residual(depth)); };
  std::uintmax_t budget = kSolveBudget;
  try {
    return Accepted(residual,
                    boost::math::tools::toms748_solve(bounded, low, high, Bounded(residual_low),
                                                      Bounded(residual_high), DepthStop{}, budget));
  } catch (const std::exception&) {
    // A bracket the solver cannot narrow holds no root it can show.
    return std::nullopt;
  }
}

std::optional<double> RisingRoot(const DepthResidual& residual, double guess) {
  const auto bounded = [&](double depth) { return Bounded(residual(depth)); };
  std::uintmax_t budget = kSolveBudget;
  try {
    return Accepted(residual, boost::math::tools::bracket_and_solve_root(bounded, guess, 2.0, true,
                                                                         DepthStop{}, budget));
  } catch (const std::exception&) {
    return std::nullopt;  // no change of sign within the budget
  }
}

std::vector<double> RootsOnGrid(const DepthResidual& residual, std::span<const double> grid) {
  std::vector<double> roots;
  if (grid.empty()) return roots;
  double low = grid.front();
  double residual_low = residual(low);
  if (residual_low == 0) roots.push_back(low);
  for (std::size_t k = 1; k < grid.size(); ++k) {
    const double high = grid[k];
    const double residual_high = residual(high);
    if (residual_high != 0 && residual_low != 0 &&
        std::signbit(residual_low) != std::signbit(residual_high)) {
      if (std::optional<double> root =
              RootBetween(residual, low, high, residual_low, residual_high)) {
        roots.push_back(*root);
      }
    } else if (residual_high == 0) {
      roots.push_back(high);
    }
    low = high;
    residual_low = residual_high;
  }
  return roots;
}

Peak GreatestBetween(const std::function<double(double)>& value, double low, double high) {
  std::uintmax_t budget = kSolveBudget;
  const auto [depth, least] =
      boost::math::tools::brent_find_minima([&](double depth) { return -value(depth); }, low, high,
                                            std::numeric_limits<double>::digits / 2, budget);
  return {depth, -least};
}

}  // namespace calc
