#include "calc/calculator_sheet.h"
#include "calc/irregular_geometry.h"
#include "calc/sheet_section.h"
#include "calc/sheet_stop.h"
#include "hydraulics/checked_arithmetic.h"
#include "hydraulics/section_geometry.h"

// The sheet's section: the geometry in single precision, on the working
// variables.
namespace calc {
namespace {

void RegularGeometry(CalculatorSheet& s, ChannelShape shape) {
  const RoundToSingle policy{s.Pi};
  SheetSection out(s);
  switch (shape) {
    case ChannelShape::Rectangular:
      return RectangularSection(policy, s.Depth, s.Width, out.section());
    case ChannelShape::Triangular:
      return TriangularSection(policy, s.Depth, s.SideSlope, out.section());
    case ChannelShape::Trapezoidal:
      return TrapezoidalSection(policy, s.Depth, s.Width, s.SideSlope, out.section());
    case ChannelShape::Circular:
      // The field keeps what was typed.
      s.Depth = DepthInPipe(s.Depth, s.Width);
      return CircularSection(policy, s.Depth, s.Width, out.section());
    case ChannelShape::Parabolic:
      return ParabolicSection(policy, s.Depth, s.Width, out.section());
    case ChannelShape::Irregular:
      break;
  }
}

}  // namespace

void CalculatorSheet::GetGeometry(ChannelShape shape) {
  // Every input is read afresh from its field on every call, also those the
  // shape does not use: the depth search changes the fields between calls.
  Depth = ReadSingle(txtDepth(shape), StopReason::ReadDepth);
  Width = ReadSingle(txtWidth(shape), StopReason::ReadWidth);
  SideSlope = ReadSingle(Text2(shape), StopReason::ReadSideSlope);
  Slope = ReadingField(kSlope, [&] {
    constexpr Checked slope{StopReason::ReadSlope};
    return slope.Store(slope.Div(ReadNumber(kSlope), 100.0, Operand::Slope));
  });
  ManningN = ReadSingle(kManningN, StopReason::ReadManningN);
  Velocity = ReadSingle(kVelocity, StopReason::ReadVelocity);
  Discharge = ReadSingle(kDischarge, StopReason::ReadDischarge);

  if (shape == ChannelShape::Irregular) return IrregularGeometry(*this);
  RegularGeometry(*this, shape);
}

}  // namespace calc
