/*
 * Drives Calculate into each kind of stop and checks what it reports and what it leaves behind. A
 * table of cases feeds one parameterized test: the inputs are typed into a sheet, the calculation
 * runs once, and the outcome is compared by step, kind of fault and message, while an observer and
 * a copy of the sheet show that no field was touched. Two plain tests then look past the fields.
 * Values computed before the stop stay in the sheet's numeric members, and the same sheet
 * calculates normally once the bad input is corrected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculate.h"
#include "tests/typed_sheet.h"

namespace calc {
namespace {

using Mode = CalculationMode;
using Shape = ChannelShape;

// One way to make a calculation stop. The inputs must let every earlier step succeed, since the
// first fault ends the calculation: a case meant for Manning's equation still needs a section with
// a usable wetted perimeter. The table fills the members by position, so their order matters.
struct FaultCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // Also settles which depth and width fields a case has to type into: index 0 is used with the
  // rectangle, 1 with the triangle, 2 with the trapezoid, 3 with the pipe, 4 with the parabola and
  // 5 with the irregular section.
  Shape shape;
  // The mode decides which equation meets the bad value first. A rectangle of depth 0 stops at
  // SlopeFromManning when the velocity is given, but at VelocityFromDischarge when the discharge
  // is given, because Q / A then comes before the slope.
  Mode mode;
  // Only the fields that differ from the start texts. The case n_of_zero types n alone and relies
  // on the depth, width and slope already in the sheet to get as far as the velocity.
  std::vector<Typed> typed;
  // The step that stopped, which tells apart faults of the same kind: a depth of 0 and a top width
  // of 0 both divide by zero on the parabola, one at ParabolaConstant and the other at
  // ParabolaRatio.
  StopReason reason;
  // The arithmetic cause. A hydraulic radius of 0 / 0 or a negative slope under the root is an
  // InvalidOperation, and a velocity divided by a zero radius is a DivisionByZero. It is None
  // where a depth search is refused because the given value is not above 0: nothing was computed
  // wrongly, there is just no depth to find.
  FaultKind fault;
  const char* message;  // the whole message, or a part of it that names the cause
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultTest : public testing::TestWithParam<FaultCase> {};

// A stopped direct calculation has written nothing: its results are shown
// only after every quantity has been computed.
TEST_P(FaultTest, StopsAtTheFaultingStepAndWritesNothing) {
  const FaultCase& c = GetParam();
  // The typing is done before an observer is attached, so these edits are not counted as changes
  // below.
  CalculatorSheet sheet = TypedSheet(c.shape, c.mode, c.typed);
  // Holds the texts as typed, to compare with after the calculation.
  const CalculatorSheet before = sheet;
  int changes = 0;
  // Counts state changes as well as text changes. A field that was written and then put back would
  // still raise the count, which the comparison of texts alone would miss.
  sheet.SetFieldObserver([&changes](FieldRef, FieldChange) { ++changes; });

  const CalculationOutcome outcome = Calculate(sheet);
  // These are expectations, not assertions, so a case that stops at the wrong step also reports
  // its fault kind and message in the same run.
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.reason, c.reason);
  EXPECT_EQ(outcome.fault, c.fault);
  // A substring search, so a case can give the full sentence or just the words naming the cause.
  // The actual message is printed when it does not match.
  EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  EXPECT_EQ(changes, 0);
  // Text1(0) to Text1(6) are the area, wetted perimeter, hydraulic radius, slope, n, velocity and
  // discharge, which covers the results of every direct mode.
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(sheet.Text(Text1(i)), before.Text(Text1(i)));
}

// The dry rectangle, shared by the cases that differ only in mode or in what else is typed.
const Typed kDepth0{txtDepth(0), "0"};

// The overflow cases are tuned to one step each, against a single-precision limit of about 3.4e38.
// A depth and width of 1e20 can both be read, but their product of 1e40 cannot be stored. With n
// at 1e-40 the velocity is about 0.036 / 1e-40 = 3.6e38, just over. A velocity of 1e19 with n at 1
// gives a slope near 7.7e37, which fits, and only the percentage, 100 times larger, does not. A
// discharge of 4e38 stops even the mode that would replace it, since the field is read first.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FaultTest,
    testing::Values(
        FaultCase{"rectangle_without_depth_or_width",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {kDepth0, {txtWidth(0), ""}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "The hydraulic radius cannot be computed: the wetted perimeter is 0 (depth and "
                  "width are both 0)."},
        FaultCase{"trapezoid_without_depth_or_width",
                  Shape::Trapezoidal,
                  Mode::SlopeGivenVelocity,
                  {{txtDepth(2), "0"}, {txtWidth(2), "0"}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "depth and width are both 0"},
        FaultCase{"dry_triangle",
                  Shape::Triangular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(1), "0"}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "the wetted perimeter is 0 (the depth is 0)"},
        FaultCase{"dry_pipe",
                  Shape::Circular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(3), "0"}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "the wetted perimeter is 0 (the depth is 0)"},
        FaultCase{"pipe_without_diameter",
                  Shape::Circular,
                  Mode::ManningNGivenDischarge,
                  {{txtWidth(3), "0"}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "(the diameter is 0)"},
        FaultCase{"pipe_with_negative_depth",
                  Shape::Circular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(3), "-1"}},
                  StopReason::CentralAngle,
                  FaultKind::InvalidOperation,
                  "The circular section cannot be computed: the depth is below 0."},
        FaultCase{"parabola_without_depth",
                  Shape::Parabolic,
                  Mode::SlopeGivenDischarge,
                  {{txtDepth(4), "0"}},
                  StopReason::ParabolaConstant,
                  FaultKind::DivisionByZero,
                  "its depth is 0"},
        FaultCase{"parabola_without_top_width",
                  Shape::Parabolic,
                  Mode::VelocityAndDischarge,
                  {{txtWidth(4), "0"}},
                  StopReason::ParabolaRatio,
                  FaultKind::DivisionByZero,
                  "its top width is 0"},
        FaultCase{"n_of_zero",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{Text1(4), "0"}},
                  StopReason::VelocityFromManning,
                  FaultKind::DivisionByZero,
                  "Manning's n is 0, so the velocity cannot be computed."},
        FaultCase{"negative_slope_for_velocity",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{Text1(3), "-0.1"}},
                  StopReason::VelocityFromManning,
                  FaultKind::InvalidOperation,
                  "The channel slope is below 0, so the velocity cannot be computed."},
        FaultCase{"negative_hydraulic_radius",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(0), "-1"}},
                  StopReason::VelocityFromManning,
                  FaultKind::InvalidOperation,
                  "the hydraulic radius is below 0"},
        FaultCase{"slope_on_a_dry_bed",
                  Shape::Rectangular,
                  Mode::SlopeGivenVelocity,
                  {kDepth0},
                  StopReason::SlopeFromManning,
                  FaultKind::DivisionByZero,
                  "The slope cannot be computed: the hydraulic radius is 0 (the flow area is 0: "
                  "the depth is 0)."},
        FaultCase{"slope_on_a_triangle_with_vertical_banks",
                  Shape::Triangular,
                  Mode::SlopeGivenVelocity,
                  {{Text2(1), "0"}},
                  StopReason::SlopeFromManning,
                  FaultKind::DivisionByZero,
                  "the side slope is 0"},
        FaultCase{"velocity_from_discharge_on_a_dry_bed",
                  Shape::Rectangular,
                  Mode::SlopeGivenDischarge,
                  {kDepth0},
                  StopReason::VelocityFromDischarge,
                  FaultKind::DivisionByZero,
                  "the flow area is 0 (the depth is 0)"},
        FaultCase{"n_on_a_flat_channel",
                  Shape::Rectangular,
                  Mode::ManningNGivenVelocity,
                  {{Text1(3), "0"}},
                  StopReason::ManningNFromManning,
                  FaultKind::DivisionByZero,
                  "The channel slope is 0, so Manning's n cannot be computed."},
        FaultCase{"n_on_a_negative_slope",
                  Shape::Rectangular,
                  Mode::ManningNGivenDischarge,
                  {{Text1(3), "-1"}},
                  StopReason::ManningNFromManning,
                  FaultKind::InvalidOperation,
                  "The channel slope is below 0"},
        FaultCase{"n_of_still_water",
                  Shape::Rectangular,
                  Mode::ManningNGivenVelocity,
                  {{Text1(5), "0"}},
                  StopReason::ManningNFromManning,
                  FaultKind::DivisionByZero,
                  "The velocity is 0, so Manning's n cannot be computed."},
        FaultCase{"n_without_discharge",
                  Shape::Rectangular,
                  Mode::ManningNGivenDischarge,
                  {{Text1(6), "0"}},
                  StopReason::ManningNFromManning,
                  FaultKind::DivisionByZero,
                  "The discharge is 0, so Manning's n cannot be computed."},
        FaultCase{"n_on_a_dry_bed",
                  Shape::Rectangular,
                  Mode::ManningNGivenVelocity,
                  {kDepth0},
                  StopReason::ManningNFromManning,
                  FaultKind::DivisionByZero,
                  "the hydraulic radius is 0"},
        FaultCase{"depth_beyond_single_precision",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(0), "1e39"}},
                  StopReason::ReadDepth,
                  FaultKind::Overflow,
                  "The depth is too large a number"},
        FaultCase{"width_beyond_double",
                  Shape::Circular,
                  Mode::VelocityAndDischarge,
                  {{txtWidth(3), "1e400"}},
                  StopReason::ReadWidth,
                  FaultKind::Overflow,
                  "The diameter is too large a number"},
        FaultCase{"slope_percent_beyond_double",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{Text1(3), "-1e999"}},
                  StopReason::ReadSlope,
                  FaultKind::Overflow,
                  "The channel slope is too large a number"},
        FaultCase{"discharge_beyond_single_precision",
                  Shape::Triangular,
                  Mode::VelocityAndDischarge,
                  {{Text1(6), "4e38"}},
                  StopReason::ReadDischarge,
                  FaultKind::Overflow,
                  "The discharge is too large a number"},
        FaultCase{"area_beyond_single_precision",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(0), "1e20"}, {txtWidth(0), "1e20"}},
                  StopReason::Area,
                  FaultKind::Overflow,
                  "The flow area is too large"},
        FaultCase{"velocity_beyond_single_precision",
                  Shape::Rectangular,
                  Mode::VelocityAndDischarge,
                  {{Text1(4), "1e-40"}},
                  StopReason::VelocityFromManning,
                  FaultKind::Overflow,
                  "The velocity is too large"},
        FaultCase{"slope_percent_beyond_single_precision",
                  Shape::Rectangular,
                  Mode::SlopeGivenVelocity,
                  {{Text1(5), "1e19"}, {Text1(4), "1"}},
                  StopReason::SlopePercent,
                  FaultKind::Overflow,
                  "The slope is too large"},
        FaultCase{"discharge_beyond_single_precision_from_velocity",
                  Shape::Rectangular,
                  Mode::ManningNGivenVelocity,
                  {{Text1(5), "3e38"}},
                  StopReason::DischargeFromVelocity,
                  FaultKind::Overflow,
                  "The discharge is too large"},
        FaultCase{"irregular_section_dry_at_its_lowest_point",
                  Shape::Irregular,
                  Mode::VelocityAndDischarge,
                  {{txtDepth(5), "0"}},
                  StopReason::HydraulicRadius,
                  FaultKind::InvalidOperation,
                  "the wetted perimeter is 0 (the depth is 0 and the lowest point has no flat "
                  "bottom beside it)"},
        FaultCase{"surveyed_point_beyond_single_precision",
                  Shape::Irregular,
                  Mode::VelocityAndDischarge,
                  {{txtY(6), "1e39"}},
                  StopReason::ReadPoint,
                  FaultKind::Overflow,
                  "A distance or elevation of the surveyed points is too large a number"},
        FaultCase{"surveyed_points_too_far_apart",
                  Shape::Irregular,
                  Mode::VelocityAndDischarge,
                  {{txtX(4), "-3e38"}, {txtX(7), "3e38"}},
                  StopReason::SurveyedPoints,
                  FaultKind::Overflow,
                  "too large"},
        FaultCase{"depth_for_no_discharge",
                  Shape::Trapezoidal,
                  Mode::DepthGivenDischarge,
                  {{Text1(6), " 0"}},
                  StopReason::GivenValueNotPositive,
                  FaultKind::None,
                  "The discharge is 0, so there is no depth to find: enter a discharge above 0."},
        FaultCase{"depth_for_a_velocity_upstream",
                  Shape::Circular,
                  Mode::DepthGivenVelocity,
                  {{Text1(5), "-2"}},
                  StopReason::GivenValueNotPositive,
                  FaultKind::None,
                  "The velocity is below 0, so there is no depth to find: enter a velocity above "
                  "0."},
        FaultCase{"depth_for_a_velocity_beyond_single_precision",
                  Shape::Rectangular,
                  Mode::DepthGivenVelocity,
                  {{Text1(5), "1e39"}},
                  StopReason::ReadVelocity,
                  FaultKind::Overflow,
                  "The velocity is too large a number"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The other side of the table's test: the fields keep their texts, but the numeric members do move
// on as far as the calculation got. Code that reads these members after a failed calculation sees
// a mix of new and old values.
TEST(Faults, KeepWhatWasComputedBeforeThem) {
  // Starts as a rectangle with a width of 4, which the expected perimeter depends on.
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::SlopeGivenDischarge);
  sheet.SetText(txtDepth(0), "0");
  sheet.SetText(Text1(6), "5");
  // Asserted, because the values below describe a stopped calculation and would mean nothing after
  // a complete one.
  ASSERT_FALSE(Calculate(sheet).ok);
  // The section and the given discharge were stored before Q / A failed.
  EXPECT_EQ(sheet.Area, 0.0f);
  // The width of 4 plus two banks of height 0. As it is not 0, the radius is 0 / 4 = 0 and no
  // fault, so the calculation gets past the section and stops at 5 / 0.
  EXPECT_EQ(sheet.WettedPerimeter, 4.0f);
  EXPECT_EQ(sheet.HydraulicRadius, 0.0f);
  EXPECT_EQ(sheet.Discharge, 5.0f);
  EXPECT_EQ(sheet.Velocity, 2.0f);  // as read from its field, not replaced
}

// Uses one sheet for both calculations, with no reset between them, so a stop must leave nothing
// that blocks or alters the next run.
TEST(Faults, LeaveTheSheetUsableForTheNextCalculation) {
  CalculatorSheet sheet;
  // A zero n stops the velocity after the section has been computed, so the sheet holds part of a
  // calculation when it is used again.
  sheet.SetText(Text1(4), "0");
  ASSERT_FALSE(Calculate(sheet).ok);
  // Puts back the start value of n, which makes the expected velocity that of an untouched sheet.
  sheet.SetText(Text1(4), "0.035");
  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok);
  // 1.49 / 0.035 x 0.6667^(2/3) x sqrt(0.001) is about 1.0274. The leading space belongs to the
  // text: results that are not negative are shown with one.
  EXPECT_EQ(sheet.Text(Text1(5)), " 1.027363");
}

}  // namespace
}  // namespace calc
