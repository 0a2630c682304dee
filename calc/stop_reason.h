#pragma once

namespace calc {

// The step at which a calculation stopped. Steps that read a field stop only
// when its number is too large to keep; the others stop on the first
// arithmetic fault of their formula.
enum class StopReason {
  None,  // the calculation ran to its end

  // Reading the fields into the working variables.
  ReadDepth,
  ReadWidth,
  ReadSideSlope,
  ReadSlope,
  ReadManningN,
  ReadVelocity,
  ReadDischarge,

  // The section geometry.
  HalfDiameter,   // circular: D / 2
  CentralAngle,   // circular: the angle subtended by the water surface
  ParabolaRatio,  // parabolic: x = 4y / T
  Area,
  WettedPerimeter,
  HydraulicRadius,  // A / P
  TopWidth,

  // The parabolic shape constant T^2 / y, fixed before every calculation.
  ParabolaConstant,

  // Manning's equation solved for one unknown.
  VelocityFromManning,    // V = R^(2/3) (1.49 / n) sqrt(S)
  VelocityFromDischarge,  // V = Q / A
  DischargeFromVelocity,  // Q = V A
  SlopeFromManning,       // S = ((n V / 1.49) / R^(2/3))^2
  SlopePercent,           // the slope shown in percent, S x 100
  ManningNFromManning,    // n = 1 / ((V / sqrt(S) / 1.49) / R^(2/3))

  // Calculations this version cannot make yet.
  DepthSearchUnavailable,
  IrregularSectionUnavailable,
};

// What went wrong in the arithmetic of the step.
enum class FaultKind {
  None,
  InvalidOperation,  // 0 / 0, the root or a fractional power of a negative number
  DivisionByZero,
  Overflow,  // beyond double, or beyond single precision when stored
};

}  // namespace calc
