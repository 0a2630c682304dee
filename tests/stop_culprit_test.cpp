#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "tests/typed_sheet.h"

// The one input field a stop blames, which the window selects after the
// message: none where the words name two inputs or none at all.
namespace calc {
namespace {

using Mode = CalculationMode;
using Shape = ChannelShape;

std::string NameOf(const std::optional<FieldRef>& field) {
  return field ? FieldName(*field) : "no field";
}

struct CulpritCase {
  const char* name;
  Shape shape;
  Mode mode;
  std::vector<Typed> typed;
  StopReason reason;
  std::optional<FieldRef> culprit;
};

void PrintTo(const CulpritCase& c, std::ostream* os) { *os << c.name; }

class CulpritTest : public testing::TestWithParam<CulpritCase> {};

TEST_P(CulpritTest, NamesTheFieldThatStoppedTheCalculation) {
  const CulpritCase& c = GetParam();
  CalculatorSheet sheet = TypedSheet(c.shape, c.mode, c.typed);
  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.reason, c.reason) << outcome.message;
  EXPECT_EQ(NameOf(outcome.culprit), NameOf(c.culprit)) << outcome.message;
}

constexpr std::optional<FieldRef> kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Stops, CulpritTest,
    testing::Values(
        // Where two operands are at fault, the one the formula meets first:
        // the hydraulic radius before n, n before the slope, and in n's
        // formula the slope before the hydraulic radius.
        CulpritCase{"negative_radius_before_n_of_zero",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(0), "-1"}, {kManningN, "0"}},
                    StopReason::VelocityFromManning,
                    txtDepth(0)},
        CulpritCase{"n_of_zero_before_a_negative_slope",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{kManningN, "0"}, {kSlope, "-1"}},
                    StopReason::VelocityFromManning,
                    kManningN},
        CulpritCase{"flat_channel_before_a_negative_radius",
                    Shape::Rectangular,
                    Mode::ManningNGivenVelocity,
                    {{kSlope, "0"}, {txtDepth(0), "-1"}},
                    StopReason::ManningNFromManning,
                    kSlope},
        CulpritCase{"flat_channel_in_still_water",
                    Shape::Rectangular,
                    Mode::ManningNGivenVelocity,
                    {{kSlope, "0"}, {kVelocity, "0"}},
                    StopReason::ManningNFromManning,
                    kSlope},
        CulpritCase{"still_water_for_n",
                    Shape::Rectangular,
                    Mode::ManningNGivenVelocity,
                    {{kVelocity, "0"}},
                    StopReason::ManningNFromManning,
                    kVelocity},
        CulpritCase{"no_discharge_for_n",
                    Shape::Rectangular,
                    Mode::ManningNGivenDischarge,
                    {{kDischarge, "0"}},
                    StopReason::ManningNFromManning,
                    kDischarge},

        // The hydraulic radius below 0: the one dimension below 0, and
        // none where two are.
        CulpritCase{"triangle_below_its_bed",
                    Shape::Triangular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(1), "-2"}},
                    StopReason::VelocityFromManning,
                    txtDepth(1)},
        CulpritCase{"rectangle_of_negative_width",
                    Shape::Rectangular,
                    Mode::SlopeGivenVelocity,
                    {{txtDepth(0), "1"}, {txtWidth(0), "-1"}},
                    StopReason::SlopeFromManning,
                    txtWidth(0)},
        CulpritCase{"trapezoid_of_negative_width",
                    Shape::Trapezoidal,
                    Mode::ManningNGivenVelocity,
                    {{txtDepth(2), "1"}, {txtWidth(2), "-3"}, {Text2(2), "2"}},
                    StopReason::ManningNFromManning,
                    txtWidth(2)},
        CulpritCase{"trapezoid_with_banks_leaning_in",
                    Shape::Trapezoidal,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(2), "1"}, {txtWidth(2), "1"}, {Text2(2), "-5"}},
                    StopReason::VelocityFromManning,
                    Text2(2)},
        CulpritCase{"trapezoid_of_negative_width_for_a_depth",
                    Shape::Trapezoidal,
                    Mode::DepthGivenDischarge,
                    {{txtWidth(2), "-10"}},
                    StopReason::ManningResidual,
                    txtWidth(2)},
        CulpritCase{"rectangle_of_negative_depth_and_width",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(0), "-1"}, {txtWidth(0), "-1"}},
                    StopReason::VelocityFromManning,
                    kNone},
        CulpritCase{"trapezoid_of_negative_width_and_side_slope",
                    Shape::Trapezoidal,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(2), "1"}, {txtWidth(2), "-1"}, {Text2(2), "-1"}},
                    StopReason::VelocityFromManning,
                    kNone},
        CulpritCase{"trapezoid_of_negative_depth_and_width",
                    Shape::Trapezoidal,
                    Mode::SlopeGivenDischarge,
                    {{txtDepth(2), "-1"}, {txtWidth(2), "-1"}, {Text2(2), "2"}},
                    StopReason::SlopeFromManning,
                    kNone},

        // The wetted perimeter of 0, by shape: two inputs name no field.
        CulpritCase{"rectangle_without_depth_or_width",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(0), "0"}, {txtWidth(0), "0"}},
                    StopReason::HydraulicRadius,
                    kNone},
        CulpritCase{"dry_triangle",
                    Shape::Triangular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(1), "0"}},
                    StopReason::HydraulicRadius,
                    txtDepth(1)},
        CulpritCase{"pipe_without_diameter",
                    Shape::Circular,
                    Mode::VelocityAndDischarge,
                    {{txtWidth(3), "0"}},
                    StopReason::HydraulicRadius,
                    txtWidth(3)},
        CulpritCase{"dry_natural_section",
                    Shape::Irregular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(5), "0"}},
                    StopReason::HydraulicRadius,
                    txtDepth(5)},

        // The flow area of 0, by shape.
        CulpritCase{"slope_on_a_dry_bed",
                    Shape::Trapezoidal,
                    Mode::SlopeGivenVelocity,
                    {{txtDepth(2), "0"}},
                    StopReason::SlopeFromManning,
                    txtDepth(2)},
        CulpritCase{"triangle_with_vertical_banks",
                    Shape::Triangular,
                    Mode::ManningNGivenVelocity,
                    {{Text2(1), "0"}},
                    StopReason::ManningNFromManning,
                    Text2(1)},
        CulpritCase{"discharge_through_no_width",
                    Shape::Rectangular,
                    Mode::SlopeGivenDischarge,
                    {{txtWidth(0), "0"}},
                    StopReason::VelocityFromDischarge,
                    txtWidth(0)},

        CulpritCase{"pipe_with_negative_depth",
                    Shape::Circular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(3), "-1"}},
                    StopReason::CentralAngle,
                    txtDepth(3)},
        CulpritCase{"pipe_with_negative_diameter",
                    Shape::Circular,
                    Mode::VelocityAndDischarge,
                    {{txtDepth(3), "-5"}, {txtWidth(3), "-1"}},
                    StopReason::CentralAngle,
                    txtWidth(3)},
        CulpritCase{"parabola_without_top_width",
                    Shape::Parabolic,
                    Mode::VelocityAndDischarge,
                    {{txtWidth(4), "0"}},
                    StopReason::ParabolaRatio,
                    txtWidth(4)},
        // In the depth calculations the depth field is inactive; the depth
        // typed there still fixes the parabola.
        CulpritCase{"parabola_typed_at_zero_depth_for_a_depth",
                    Shape::Parabolic,
                    Mode::DepthGivenVelocity,
                    {{txtDepth(4), "0"}},
                    StopReason::ParabolaConstant,
                    txtDepth(4)},
        CulpritCase{"parabola_typed_below_zero_depth_for_a_depth",
                    Shape::Parabolic,
                    Mode::DepthGivenDischarge,
                    {{txtDepth(4), "-1"}},
                    StopReason::ParabolaTrialWidth,
                    txtDepth(4)},

        // Numbers too large to read name the field read, a surveyed point
        // by its own coordinate.
        CulpritCase{"diameter_beyond_double",
                    Shape::Circular,
                    Mode::VelocityAndDischarge,
                    {{txtWidth(3), "1e400"}},
                    StopReason::ReadWidth,
                    txtWidth(3)},
        CulpritCase{"elevation_beyond_single_precision",
                    Shape::Irregular,
                    Mode::VelocityAndDischarge,
                    {{txtY(6), "1e39"}},
                    StopReason::ReadPoint,
                    txtY(6)},
        CulpritCase{"slope_percent_beyond_double",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{kSlope, "-1e999"}},
                    StopReason::ReadSlope,
                    kSlope},
        CulpritCase{"unused_discharge_beyond_single_precision",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{kDischarge, "4e38"}},
                    StopReason::ReadDischarge,
                    kDischarge},
        CulpritCase{"velocity_beyond_single_precision",
                    Shape::Rectangular,
                    Mode::VelocityAndDischarge,
                    {{kManningN, "1e-40"}},
                    StopReason::VelocityFromManning,
                    kNone},

        // The depth search.
        CulpritCase{"depth_for_no_discharge",
                    Shape::Trapezoidal,
                    Mode::DepthGivenDischarge,
                    {{kDischarge, "0"}},
                    StopReason::GivenValueNotPositive,
                    kDischarge},
        CulpritCase{"depth_for_a_velocity_upstream",
                    Shape::Circular,
                    Mode::DepthGivenVelocity,
                    {{kVelocity, "-2"}},
                    StopReason::GivenValueNotPositive,
                    kVelocity},
        CulpritCase{"critical_depth_without_width",
                    Shape::Rectangular,
                    Mode::DepthGivenVelocity,
                    {{txtWidth(0), "0"}},
                    StopReason::FroudeNumber,
                    txtWidth(0)},
        CulpritCase{"normal_depth_on_a_flat_channel",
                    Shape::Rectangular,
                    Mode::DepthGivenDischarge,
                    {{kSlope, "0"}},
                    StopReason::ManningResidual,
                    kSlope},
        CulpritCase{"triangle_with_banks_leaning_in",
                    Shape::Triangular,
                    Mode::DepthGivenVelocity,
                    {{Text2(1), "-1"}},
                    StopReason::ManningResidual,
                    Text2(1)},
        CulpritCase{"no_depth_without_roughness",
                    Shape::Parabolic,
                    Mode::DepthGivenDischarge,
                    {{kManningN, "0"}},
                    StopReason::NoDepthGivenTooSmall,
                    kManningN},
        CulpritCase{"no_depth_carries_the_velocity",
                    Shape::Rectangular,
                    Mode::DepthGivenVelocity,
                    {{kVelocity, "3"}},
                    StopReason::NoDepthGivenTooLarge,
                    kNone}),
    [](const testing::TestParamInfo<CulpritCase>& info) { return std::string(info.param.name); });

// An inactive field's text cannot be seen, so the words say which typed
// value stopped the calculation.
TEST(Culprit, AnInactiveOneIsNamedAsTheValueTyped) {
  CalculatorSheet unused =
      TypedSheet(Shape::Rectangular, Mode::SlopeGivenDischarge, {{kSlope, "1e41"}});
  CalculationOutcome outcome = Calculate(unused);
  EXPECT_EQ(NameOf(outcome.culprit), "Text1(3)");
  EXPECT_EQ(outcome.message,
            "The channel slope is too large a number to calculate with (numbers up to about "
            "3.4E+38 can be used). This calculation does not use that value, but reads what was "
            "typed for it all the same.");

  CalculatorSheet given =
      TypedSheet(Shape::Rectangular, Mode::VelocityAndDischarge, {{kSlope, "1e41"}});
  outcome = Calculate(given);
  EXPECT_EQ(NameOf(outcome.culprit), "Text1(3)");
  EXPECT_EQ(outcome.message.find("does not use"), std::string::npos) << outcome.message;

  CalculatorSheet parabola =
      TypedSheet(Shape::Parabolic, Mode::DepthGivenDischarge, {{txtDepth(4), "0"}});
  outcome = Calculate(parabola);
  EXPECT_EQ(NameOf(outcome.culprit), "txtDepth(4)");
  EXPECT_NE(outcome.message.find("at the depth typed"), std::string::npos) << outcome.message;
}

TEST(Culprit, IsNoneWhenTheCalculationEnds) {
  CalculatorSheet sheet;
  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok);
  EXPECT_FALSE(outcome.culprit.has_value());
}

}  // namespace
}  // namespace calc
