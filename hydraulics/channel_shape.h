#pragma once

#include <cstdint>

// The section shapes and the seven calculations, numbered as the window's
// options are, so that a case and the window's selections share one index.
namespace calc {

// The section shapes, by the index of their option on the window.
enum class ChannelShape : std::int16_t {
  Rectangular = 0,
  Triangular = 1,
  Trapezoidal = 2,
  Circular = 3,
  Parabolic = 4,
  Irregular = 5,
};
inline constexpr int kShapeCount = 6;

// The seven calculations, by the index of their option on the window.
enum class CalculationMode {
  VelocityAndDischarge = 0,
  DepthGivenVelocity = 1,
  DepthGivenDischarge = 2,
  SlopeGivenVelocity = 3,
  SlopeGivenDischarge = 4,
  ManningNGivenVelocity = 5,
  ManningNGivenDischarge = 6,
};
inline constexpr int kModeCount = 7;

}  // namespace calc
