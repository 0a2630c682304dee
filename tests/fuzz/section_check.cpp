#include "tests/fuzz/section_check.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/rounding_bound.h"

namespace fuzz {
namespace {

using calc::ChannelShape;

// A dimension as the sheet reads it: the field's number in single precision.
float Dimension(const calc::CalculatorSheet& sheet, calc::FieldRef field) {
  return static_cast<float>(sheet.ReadNumber(field));
}

// The central angle of a pipe filled to y: 2 atan2(sqrt(y (D - y)), D / 2 - y).
// The sheet takes it from a tangent and its own single-precision pi, which
// lies off pi and is doubled above the centre.
Bounded CentralAngle(double y, double d, float sheet_pi) {
  const double theta = 2 * std::atan2(std::sqrt(y * (d - y)), d / 2 - y);
  const double pi_offset = 2 * std::fabs(static_cast<double>(sheet_pi) - std::numbers::pi);
  // y D - y^2 cancels near the crown, by a double's rounding of y D: the
  // angle's share of that loss.
  const double crown = d > y ? std::sqrt(y / (d - y)) : 0;
  return Stored({theta, pi_offset + kDoubleLoss * (crown + 10 * theta)});
}

// theta - sin(theta) by its series where it cancels, with the bound the
// sheet's plain difference has: its derivative 1 - cos(theta) on the angle's
// bound, and a double's rounding of theta for the cancellation.
Bounded AngleLessSine(Bounded theta) {
  const double t = theta.value;
  double value = t - std::sin(t);
  if (std::fabs(t) < 0.5) {
    const double square = t * t;
    double term = t * square / 6;
    value = term;
    for (int k = 2; k <= 8; ++k) {
      term *= -square / ((2.0 * k) * (2.0 * k + 1.0));
      value += term;
    }
  }
  const double slope = 1 - std::cos(t) + theta.error;
  return {value, slope * theta.error + 4 * kDoubleLoss * (std::fabs(t) + 1)};
}

// sqrt(x^2 + 1) + asinh(x) / x, the parabola's arc over half its top width.
// The sheet takes asinh(x) as log(x + sqrt(x^2 + 1)), which loses a double's
// rounding of 1 / x near x = 0 and of x for x far below 0.
Bounded ParabolaArc(Bounded x) {
  const double v = x.value;
  const double root = std::hypot(v, 1.0);
  const double ratio = std::fabs(v) < 1e-3 ? 1 - v * v / 6 : std::asinh(v) / v;
  const double ratio_slope =
      std::fabs(v) < 1e-3 ? std::fabs(v) / 3 : std::fabs((v / root - std::asinh(v)) / (v * v));
  const double cancellation = v == 0 ? kUnbounded : 1 / std::fabs(v) + 2 * std::fabs(v) + 1;
  return {root + ratio,
          (1 + ratio_slope) * x.error + 4 * kDoubleLoss * (cancellation + root + ratio)};
}

}  // namespace

SheetSection RegularSection(ChannelShape shape, float depth, float width, float side_slope,
                            float sheet_pi) {
  const Bounded y = Bounded::Exact(depth);
  const Bounded b = Bounded::Exact(width);
  const Bounded z = Bounded::Exact(side_slope);
  switch (shape) {
    case ChannelShape::Rectangular:
      return {Stored(y * b), Stored(2 * y + b)};
    case ChannelShape::Triangular:
      return {Stored(z * y * y), Stored(2 * y * Sqrt(z * z + Bounded::Exact(1)))};
    case ChannelShape::Trapezoidal:
      return {Stored((b + z * y) * y), Stored(2 * y * Sqrt(z * z + Bounded::Exact(1)) + b)};
    case ChannelShape::Circular: {
      // Above the crown the pipe is full.
      const double filled = std::fmin(y.value, b.value);
      const Bounded theta = CentralAngle(filled, b.value, sheet_pi);
      return {Stored(b * b * AngleLessSine(theta) / Bounded::Exact(8)),
              Stored(b * theta / Bounded::Exact(2))};
    }
    case ChannelShape::Parabolic: {
      const Bounded x = Stored(4 * y / b);
      return {Stored(2 * y * b / Bounded::Exact(3)),
              Stored(b / Bounded::Exact(2) * ParabolaArc(x))};
    }
    case ChannelShape::Irregular:
      break;
  }
  return {};
}

namespace {

void CheckShown(const calc::CalculatorSheet& sheet, calc::FieldRef field, const char* name,
                Bounded expected) {
  const Bounded shown = Bounded::Shown(sheet.ReadNumber(field));
  if (!Agrees(shown, expected)) {
    Fail("a section result off its formula", std::string(name) + " shown " + sheet.Text(field) +
                                                 ", the formula gives " + Digits(expected.value) +
                                                 " to within " + Digits(expected.error));
  }
}

}  // namespace

void CheckSectionResults(const calc::CalculatorSheet& sheet, ChannelShape shape, float depth) {
  Bounded area = Bounded::Shown(sheet.ReadNumber(calc::kAreaField));
  Bounded perimeter = Bounded::Shown(sheet.ReadNumber(calc::kWettedPerimeterField));
  if (shape != ChannelShape::Irregular) {
    const SheetSection expected =
        RegularSection(shape, depth, Dimension(sheet, calc::txtWidth(shape)),
                       Dimension(sheet, calc::Text2(shape)), sheet.Pi);
    CheckShown(sheet, calc::kAreaField, "A", expected.area);
    CheckShown(sheet, calc::kWettedPerimeterField, "P", expected.perimeter);
    area = expected.area;
    perimeter = expected.perimeter;
  }
  CheckShown(sheet, calc::kHydraulicRadiusField, "R", Stored(area / perimeter));
}

}  // namespace fuzz
