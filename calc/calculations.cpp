#include "calc/calculations.h"

namespace calc {
namespace {

using M = CalculationMode;

constexpr CalculationFields kFields[] = {
    {CalculationOf(M::VelocityAndDischarge),
     {{kSlope, kManningN}, 2},
     {{kVelocity, kDischarge}, 2}},
    {CalculationOf(M::DepthGivenVelocity), {{kSlope, kManningN, kVelocity}, 3}, {{kDischarge}, 1}},
    {CalculationOf(M::DepthGivenDischarge), {{kSlope, kManningN, kDischarge}, 3}, {{kVelocity}, 1}},
    {CalculationOf(M::SlopeGivenVelocity), {{kVelocity, kManningN}, 2}, {{kSlope, kDischarge}, 2}},
    {CalculationOf(M::SlopeGivenDischarge), {{kDischarge, kManningN}, 2}, {{kSlope, kVelocity}, 2}},
    {CalculationOf(M::ManningNGivenVelocity),
     {{kSlope, kVelocity}, 2},
     {{kManningN, kDischarge}, 2}},
    {CalculationOf(M::ManningNGivenDischarge),
     {{kSlope, kDischarge}, 2},
     {{kManningN, kVelocity}, 2}},
};

constexpr bool InModeOrder() {
  for (int i = 0; i < kModeCount; ++i) {
    if (static_cast<int>(kFields[i].mode) != i) return false;
  }
  return std::size(kFields) == kModeCount;
}
static_assert(InModeOrder());

}  // namespace

std::span<const CalculationFields> AllCalculationFields() { return kFields; }

const CalculationFields& FieldsOf(CalculationMode mode) { return kFields[static_cast<int>(mode)]; }

}  // namespace calc
