#pragma once

#include <string>
#include <vector>

#include "hydraulics/flow_details.h"

// Cases of every shape for the rating and the section outline, each a
// channel whose normal depth is found for a discharge.
namespace calc::rating_cases {

inline FlowCase Channel(ChannelShape shape, double width, double side_slope) {
  FlowCase c;
  c.shape = shape;
  c.mode = CalculationMode::DepthGivenDischarge;
  c.width = width;
  c.side_slope = side_slope;
  c.parabola_depth = shape == ChannelShape::Parabolic ? 2.0 : 0.0;
  c.slope_percent = 0.1;
  c.manning_n = 0.035;
  c.discharge = 20;
  return c;
}

// A main channel 2 ft wide at the bottom and 3 ft deep with a flat berm 29 ft
// wide on its left; both banks 6 ft up. Moved so that point 4 is the origin.
inline FlowCase BermChannel() {
  FlowCase c = Channel(ChannelShape::Irregular, 0, 0);
  c.point_x = {5, 6, 35, 36, 38, 39, 40};
  c.point_y = {16, 13, 13, 10, 10, 13, 16};
  c.discharge = 5;
  return c;
}

// A pipe that the depth search sizes: its diameter comes from the details.
inline FlowCase SizedPipe() {
  FlowCase c = Channel(ChannelShape::Circular, 0, 0);
  c.manning_n = 0.013;
  c.discharge = 10;
  return c;
}

struct NamedCase {
  std::string name;
  FlowCase flow_case;
};

inline std::vector<NamedCase> EveryShape() {
  return {{"rectangle", Channel(ChannelShape::Rectangular, 4, 0)},
          {"triangle", Channel(ChannelShape::Triangular, 0, 2)},
          {"trapezoid", Channel(ChannelShape::Trapezoidal, 4, 2)},
          {"sized_pipe", SizedPipe()},
          {"parabola", Channel(ChannelShape::Parabolic, 8, 0)},
          {"berm_channel", BermChannel()}};
}

}  // namespace calc::rating_cases
