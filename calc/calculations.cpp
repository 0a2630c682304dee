#include "calc/calculations.h"

namespace calc {
namespace {

using M = CalculationMode;
using U = Unknown;
using G = GivenFlow;

constexpr Calculation kCalculations[] = {
    {M::VelocityAndDischarge,
     {{kSlope, kManningN}, 2},
     true,
     U::Velocity,
     G::None,
     {{kVelocity, kDischarge}, 2}},
    {M::DepthGivenVelocity,
     {{kSlope, kManningN, kVelocity}, 3},
     false,
     U::Depth,
     G::Velocity,
     {{kDischarge}, 1}},
    {M::DepthGivenDischarge,
     {{kSlope, kManningN, kDischarge}, 3},
     false,
     U::Depth,
     G::Discharge,
     {{kVelocity}, 1}},
    {M::SlopeGivenVelocity,
     {{kVelocity, kManningN}, 2},
     true,
     U::Slope,
     G::Velocity,
     {{kSlope, kDischarge}, 2}},
    {M::SlopeGivenDischarge,
     {{kDischarge, kManningN}, 2},
     true,
     U::Slope,
     G::Discharge,
     {{kSlope, kVelocity}, 2}},
    {M::ManningNGivenVelocity,
     {{kSlope, kVelocity}, 2},
     true,
     U::ManningN,
     G::Velocity,
     {{kManningN, kDischarge}, 2}},
    {M::ManningNGivenDischarge,
     {{kSlope, kDischarge}, 2},
     true,
     U::ManningN,
     G::Discharge,
     {{kManningN, kVelocity}, 2}},
};

constexpr bool InModeOrder() {
  for (int i = 0; i < kModeCount; ++i) {
    if (static_cast<int>(kCalculations[i].mode) != i) return false;
  }
  return std::size(kCalculations) == kModeCount;
}
static_assert(InModeOrder());

}  // namespace

std::span<const Calculation> Calculations() { return kCalculations; }

const Calculation& CalculationOf(CalculationMode mode) {
  return kCalculations[static_cast<int>(mode)];
}

}  // namespace calc
