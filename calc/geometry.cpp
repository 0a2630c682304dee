#include <cmath>

#include "calc/calculator_sheet.h"
#include "calc/checked_arithmetic.h"
#include "calc/irregular_geometry.h"

// The section geometry of the regular shapes. Every formula is evaluated in
// double precision from the single-precision working variables and rounded
// where it is stored, in the order written here; later steps use the rounded
// values, so the order of the statements is part of the result.
namespace calc {
namespace {

constexpr Checked kArea{StopReason::Area};
constexpr Checked kPerimeter{StopReason::WettedPerimeter};
constexpr Checked kRadius{StopReason::HydraulicRadius};
constexpr Checked kTopWidth{StopReason::TopWidth};

void StoreHydraulicRadius(CalculatorSheet& s) {
  s.HydraulicRadius =
      kRadius.Store(kRadius.Div(s.Area, s.WettedPerimeter, Operand::WettedPerimeter));
}

void Rectangular(CalculatorSheet& s) {
  const double y = s.Depth, b = s.Width;
  s.Area = kArea.Store(y * b);
  s.WettedPerimeter = kPerimeter.Store(2.0 * y + b);
  StoreHydraulicRadius(s);
  s.TopWidth = s.Width;
}

void Triangular(CalculatorSheet& s) {
  const double y = s.Depth, z = s.SideSlope;
  s.Area = kArea.Store(y * y * z);
  const double bank = std::sqrt(z * z + 1.0);
  s.WettedPerimeter = kPerimeter.Store(2.0 * y * bank);
  StoreHydraulicRadius(s);
  s.TopWidth = kTopWidth.Store(2.0 * z * y);
}

void Trapezoidal(CalculatorSheet& s) {
  const double y = s.Depth, b = s.Width, z = s.SideSlope;
  s.Area = kArea.Store((z * y + b) * y);
  const double bank = std::sqrt(z * z + 1.0);
  s.WettedPerimeter = kPerimeter.Store(2.0 * y * bank + b);
  StoreHydraulicRadius(s);
  s.TopWidth = kTopWidth.Store(2.0 * z * y + b);
}

// The squared half chord y (D - y) of a depth at most the diameter is below 0
// only when the depth is; a diameter below 0 is named first, since the depth
// then is below 0 as well.
Operand NegativeChordCause(const CalculatorSheet& s) {
  return s.Width < 0 ? Operand::Width : Operand::Depth;
}

void Circular(CalculatorSheet& s) {
  // A depth above the crown is a full pipe; the field keeps what was typed.
  if (s.Depth > s.Width) s.Depth = s.Width;
  const double y = s.Depth, d = s.Width;

  constexpr Checked angle{StopReason::CentralAngle};
  const float half = Checked{StopReason::HalfDiameter}.Store(d / 2.0);
  float theta;
  if (half == s.Depth) {
    theta = s.Pi;
  } else {
    // The half chord over the height of the surface above the centre; below
    // the centre the quotient is not positive and the angle lies in [0, pi].
    const double tangent =
        angle.Div(angle.Sqrt(y * d - y * y, NegativeChordCause(s)), y - d / 2.0, Operand::Depth);
    if (half > s.Depth) {
      theta = angle.Store(-2.0 * std::atan(tangent));
    } else {
      theta = angle.Store(2.0 * static_cast<double>(s.Pi) - 2.0 * std::atan(tangent));
    }
  }
  const double t = theta;
  s.Area = kArea.Store(d * d * (t - std::sin(t)) / 8.0);
  s.WettedPerimeter = kPerimeter.Store(d * t / 2.0);
  StoreHydraulicRadius(s);
  s.TopWidth = kTopWidth.Store(2.0 * kTopWidth.Sqrt(y * d - y * y, NegativeChordCause(s)));
}

void Parabolic(CalculatorSheet& s) {
  const double y = s.Depth, top = s.Width;
  s.Area = kArea.Store(2.0 * y * top / 3.0);
  constexpr Checked ratio{StopReason::ParabolaRatio};
  const double x = ratio.Store(ratio.Div(4.0 * y, top, Operand::Width));
  const double root = std::sqrt(x * x + 1.0);
  s.TopWidth = s.Width;
  // The exact arc length of the parabola: (T/2) (s + asinh(x) / x). The top
  // width is not 0 here, so x is 0 only at a depth of 0.
  const double arc = kPerimeter.Div(kPerimeter.Log(x + root, Operand::Result), x, Operand::Depth);
  s.WettedPerimeter = kPerimeter.Store(top / 2.0 * (root + arc));
  StoreHydraulicRadius(s);
}

}  // namespace

void CalculatorSheet::GetGeometry(ChannelShape shape) {
  // Every input is read afresh from its field on every call, also those the
  // shape does not use: the depth search changes the fields between calls.
  Depth = ReadSingle(txtDepth(shape), StopReason::ReadDepth);
  Width = ReadSingle(txtWidth(shape), StopReason::ReadWidth);
  SideSlope = ReadSingle(Text2(shape), StopReason::ReadSideSlope);
  constexpr Checked slope{StopReason::ReadSlope, kSlope};
  Slope = slope.Store(slope.Div(ReadNumber(kSlope), 100.0, Operand::Slope));
  ManningN = ReadSingle(kManningN, StopReason::ReadManningN);
  Velocity = ReadSingle(kVelocity, StopReason::ReadVelocity);
  Discharge = ReadSingle(kDischarge, StopReason::ReadDischarge);

  switch (shape) {
    case ChannelShape::Rectangular:
      return Rectangular(*this);
    case ChannelShape::Triangular:
      return Triangular(*this);
    case ChannelShape::Trapezoidal:
      return Trapezoidal(*this);
    case ChannelShape::Circular:
      return Circular(*this);
    case ChannelShape::Parabolic:
      return Parabolic(*this);
    case ChannelShape::Irregular:
      return IrregularGeometry(*this);
  }
}

}  // namespace calc
