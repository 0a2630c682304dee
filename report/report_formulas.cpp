#include <string>
#include <vector>

#include "hydraulics/calculation.h"
#include "report/report_content.h"

// The formulas of a report, written as the calculations compute them: the section
// geometry of calc/section_geometry.h and calc/irregular_section.h, the
// solves of calc/calculate.cpp and the details of calc/flow_details.cpp.
namespace calc {
namespace {

using Lines = std::vector<std::string>;

void Append(Lines& lines, std::initializer_list<const char*> more) {
  for (const char* line : more) lines.emplace_back(line);
}

void SectionLines(ChannelShape shape, CalculationMode mode, Lines& lines) {
  switch (shape) {
    case ChannelShape::Rectangular:
      Append(lines, {"Rectangle of bottom width b at depth y: A = b y, P = b + 2 y, T = b"});
      break;
    case ChannelShape::Triangular:
      Append(lines, {"Triangle of side slope z (horizontal per vertical) at depth y:",
                     "A = z y², P = 2 y √(1 + z²), T = 2 z y"});
      break;
    case ChannelShape::Trapezoidal:
      Append(lines, {"Trapezoid of bottom width b and one side slope z (horizontal per "
                     "vertical) on both banks, at depth y:",
                     "A = (b + z y) y, P = b + 2 y √(1 + z²), T = b + 2 z y"});
      break;
    case ChannelShape::Circular:
      Append(lines, {"Pipe of diameter D at depth y, with the central angle "
                     "θ = 2 acos(1 − 2 y / D):",
                     "A = D² (θ − sin θ) / 8, P = D θ / 2, T = D sin(θ/2)",
                     "At or above the crown the pipe flows full: A = π D² / 4, P = π D."});
      if (CalculationOf(mode).FindsDepth()) {
        Append(lines, {"The depth search sizes the pipe so that the depth of greatest "
                       "discharge carries the flow: D = y / 0.938."});
      }
      break;
    case ChannelShape::Parabolic:
      Append(lines, {"Parabola of top width T₀ at the depth y₀ typed: T = √(K y) with K = T₀² / y₀",
                     "A = (2/3) T y", "The exact arc length, with x = 4 y / T:",
                     "P = (T / 2) [√(1 + x²) + ln(x + √(1 + x²)) / x]"});
      break;
    case ChannelShape::Irregular:
      Append(lines, {"Seven surveyed points, left bank to right bank, moved so that the "
                     "lowest is at depth 0, with a vertical wall 100 ft high above each "
                     "end point.",
                     "A = Σ the area between the water surface and each segment below it, "
                     "a segment the surface crosses cut where it meets the water",
                     "P = Σ √(Δx² + Δy²) over the same segments, the walls' wetted height "
                     "included",
                     "T = the width of the water surface between its ends"});
      break;
  }
  Append(lines, {"R = A / P"});
}

void UnknownLines(CalculationMode mode, Lines& lines) {
  const Calculation& calculation = CalculationOf(mode);
  if (calculation.flow == GivenFlow::Discharge && !calculation.FindsDepth())
    Append(lines, {"V = Q / A, at the depth given"});
  switch (calculation.unknown) {
    case Unknown::Velocity:
      Append(lines, {"V from Manning's equation at the depth given"});
      break;
    case Unknown::Depth:
      if (calculation.flow == GivenFlow::Velocity) {
        Append(lines, {"The normal depth is found where (1.49 / n) R^(2/3) S^(1/2) equals the "
                       "velocity"});
      } else {
        Append(lines, {"The normal depth is found where (1.49 / n) A R^(2/3) S^(1/2) equals "
                       "the discharge"});
      }
      break;
    case Unknown::Slope:
      Append(lines, {"S = (V n / (1.49 R^(2/3)))², shown in percent as 100 S"});
      break;
    case Unknown::ManningN:
      Append(lines, {"n = (1.49 / V) R^(2/3) S^(1/2)"});
      break;
  }
}

}  // namespace

std::vector<std::string> FormulaLines(ChannelShape shape, CalculationMode mode) {
  Lines lines;
  Append(lines, {"V = (1.49 / n) R^(2/3) S^(1/2), S the slope as a fraction", "Q = V A"});
  SectionLines(shape, mode, lines);
  UnknownLines(mode, lines);
  Append(lines, {"Froude number F = V / √(g A / T)", "Critical depth yc where Q² T / (g A³) = 1",
                 "g = 32.2 ft/s²"});
  return lines;
}

}  // namespace calc
