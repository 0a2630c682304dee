#pragma once

#include <array>
#include <cstddef>

#include "hydraulics/channel_shape.h"

// What each of the seven calculations is given and what it solves for: the
// one table that both engines, the messages and the fuzzer read.
namespace calc {

// The flow quantity a calculation is given besides slope and n, or depth.
enum class GivenFlow { None, Velocity, Discharge };

// What a calculation solves Manning's equation for.
enum class Unknown { Velocity, Depth, Slope, ManningN };

struct Calculation {
  CalculationMode mode;
  // Whether the depth is given (otherwise it is found).
  bool depth_given;
  Unknown unknown;
  GivenFlow flow;

  constexpr bool FindsDepth() const { return unknown == Unknown::Depth; }
};

namespace calculation_detail {

using M = CalculationMode;
using U = Unknown;
using G = GivenFlow;

inline constexpr std::array<Calculation, kModeCount> kCalculations = {{
    {M::VelocityAndDischarge, true, U::Velocity, G::None},
    {M::DepthGivenVelocity, false, U::Depth, G::Velocity},
    {M::DepthGivenDischarge, false, U::Depth, G::Discharge},
    {M::SlopeGivenVelocity, true, U::Slope, G::Velocity},
    {M::SlopeGivenDischarge, true, U::Slope, G::Discharge},
    {M::ManningNGivenVelocity, true, U::ManningN, G::Velocity},
    {M::ManningNGivenDischarge, true, U::ManningN, G::Discharge},
}};

constexpr bool InModeOrder() {
  for (std::size_t i = 0; i < kCalculations.size(); ++i) {
    if (static_cast<std::size_t>(kCalculations[i].mode) != i) return false;
  }
  return true;
}
static_assert(InModeOrder());

}  // namespace calculation_detail

constexpr const Calculation& CalculationOf(CalculationMode mode) {
  return calculation_detail::kCalculations[static_cast<std::size_t>(mode)];
}

}  // namespace calc
