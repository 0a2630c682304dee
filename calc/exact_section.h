#pragma once

#include "calc/flow_details.h"

namespace calc {

// The section of a flow case's shape filled to a depth.
struct SectionProperties {
  double area = 0;              // ft^2
  double wetted_perimeter = 0;  // ft
  double hydraulic_radius = 0;  // ft
  double top_width = 0;         // ft
};

// The section of `flow_case`'s shape (its width, side slope, parabola and
// surveyed points) filled to `depth`, by the window's geometry in double
// precision: nothing is rounded to single precision, and the forms may be the
// better conditioned ones. A circular section deeper than its diameter is the
// full pipe. Throws CalculationStop, with the step and operand the window's
// geometry names, where the section cannot be computed.
SectionProperties ExactSection(const FlowCase& flow_case, double depth);

}  // namespace calc
