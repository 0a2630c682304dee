#pragma once

#include <array>

#include "hydraulics/channel_shape.h"

// A case of uniform flow as numbers: what the exact engine solves, the
// details, the plots, the rating and manning-flow all start from.
namespace calc {

// How the pipe of a calculation that finds the depth (modes 1 and 2) is taken.
enum class PipeSizing {
  // Sized as the window's search sizes it: the diameter D whose depth 0.938 D
  // (the depth of greatest discharge) carries the given velocity or discharge.
  DepthOfGreatestDischarge,
  // The diameter given: the normal depth is found in that pipe.
  DiameterGiven,
};

// Everything the details read, as numbers: the Given fields of the selected
// calculation and the dimensions of the shape. Fields the calculation does
// not use are 0 and are never read.
struct FlowCase {
  ChannelShape shape = ChannelShape::Rectangular;
  CalculationMode mode = CalculationMode::VelocityAndDischarge;
  double depth = 0;       // ft; given in modes 0 and 3 to 6
  double width = 0;       // ft: bottom width, diameter, or the parabola's top width
  double side_slope = 0;  // horizontal per vertical
  // The parabola is fixed by its top width `width` at this depth (ft), as
  // K = T^2 / y; in the window it is the depth typed, in every mode.
  double parabola_depth = 0;
  double slope_percent = 0;
  double manning_n = 0;
  double velocity = 0;   // ft/s
  double discharge = 0;  // cu ft/s
  // The irregular section's surveyed points, left bank to right bank (ft).
  std::array<double, 7> point_x{};
  std::array<double, 7> point_y{};
  PipeSizing pipe_sizing = PipeSizing::DepthOfGreatestDischarge;

  friend bool operator==(const FlowCase&, const FlowCase&) = default;
};

}  // namespace calc
