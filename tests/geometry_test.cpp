#include <gtest/gtest.h>

#include <string>

#include "calc/calculator_sheet.h"
#include "text/number_text.h"

namespace calc {
namespace {

struct GeometryCase {
  const char* name;
  ChannelShape shape;
  const char* depth;
  const char* width;
  const char* side_slope;
  // The four elements as the fields would show them.
  const char* area;
  const char* perimeter;
  const char* radius;
  const char* top_width;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, ComputesTheSection) {
  const GeometryCase& c = GetParam();
  CalculatorSheet sheet;
  const int i = static_cast<int>(c.shape);
  sheet.SetText(txtDepth(i), c.depth);
  sheet.SetText(txtWidth(i), c.width);
  sheet.SetText(Text2(i), c.side_slope);
  sheet.GetGeometry(c.shape);
  EXPECT_EQ(FormatSingle(sheet.Area), c.area);
  EXPECT_EQ(FormatSingle(sheet.WettedPerimeter), c.perimeter);
  EXPECT_EQ(FormatSingle(sheet.HydraulicRadius), c.radius);
  EXPECT_EQ(FormatSingle(sheet.TopWidth), c.top_width);
}

using S = ChannelShape;
INSTANTIATE_TEST_SUITE_P(
    Shapes, GeometryTest,
    testing::Values(
        GeometryCase{"rectangular_start", S::Rectangular, "1", "4", "0", " 4", " 6", " 0.6666667",
                     " 4"},
        GeometryCase{"triangular_start", S::Triangular, "1", "4", "2", " 2", " 4.472136",
                     " 0.4472136", " 4"},
        GeometryCase{"trapezoidal_start", S::Trapezoidal, "1", "4", "2", " 6", " 8.472136",
                     " 0.708204", " 8"},
        GeometryCase{"circular_start", S::Circular, "1", "4", "0", " 2.45674", " 4.18879",
                     " 0.5865034", " 3.464102"},
        GeometryCase{"parabolic_start", S::Parabolic, "1", "4", "2", " 2.666667", " 4.591174",
                     " 0.5808246", " 4"},
        GeometryCase{"circular_surface_at_the_centre", S::Circular, "2", "4", "0", " 6.283185",
                     " 6.283185", " 1", " 4"},
        GeometryCase{"circular_full_pipe", S::Circular, "4", "4", "0", " 12.56637", " 12.56637",
                     " 1", " 0"},
        GeometryCase{"circular_above_the_crown_is_full", S::Circular, "5", "4", "0", " 12.56637",
                     " 12.56637", " 1", " 0"},
        GeometryCase{"circular_nearly_full", S::Circular, "3.9", "4", "0", " 12.48268", " 11.29613",
                     " 1.10504", " 1.248999"},
        GeometryCase{"rectangular_dry", S::Rectangular, "0", "4", "0", " 0", " 4", " 0", " 4"},
        GeometryCase{"trapezoidal_dry", S::Trapezoidal, "0", "4", "2", " 0", " 4", " 0", " 4"},
        GeometryCase{"triangular_vertical_banks", S::Triangular, "1", "4", "0", " 0", " 2", " 0",
                     " 0"},
        GeometryCase{"rectangular_negative_depth", S::Rectangular, "-1", "4", "0", "-4", " 2", "-2",
                     " 4"},
        GeometryCase{"unused_inputs_change_nothing", S::Rectangular, "1", "4", "99", " 4", " 6",
                     " 0.6666667", " 4"},
        GeometryCase{"triangle_ignores_its_width", S::Triangular, "1", "99", "2", " 2", " 4.472136",
                     " 0.4472136", " 4"}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

TEST(Geometry, ReadsEveryInputAfreshOnEveryCall) {
  CalculatorSheet sheet;
  sheet.Velocity = 99;
  sheet.Discharge = 98;
  sheet.SetText(Text2(0), "7");
  sheet.SetText(Text1(3), "0.1 %");
  sheet.GetGeometry(ChannelShape::Rectangular);
  EXPECT_EQ(sheet.Velocity, 2.0f);
  EXPECT_EQ(sheet.Discharge, 1.0f);
  EXPECT_EQ(sheet.SideSlope, 7.0f);
  EXPECT_EQ(sheet.Slope, 0.001f);
  EXPECT_EQ(sheet.ManningN, 0.035f);
  EXPECT_EQ(sheet.Depth, 1.0f);
  EXPECT_EQ(sheet.Width, 4.0f);
}

TEST(Geometry, ReadsAnInactiveField) {
  CalculatorSheet sheet;
  ASSERT_EQ(sheet.State(Text1(5)), FieldState::Inactive);
  sheet.SetText(Text1(5), "3.5");
  sheet.GetGeometry(ChannelShape::Trapezoidal);
  EXPECT_EQ(sheet.Velocity, 3.5f);
}

TEST(Geometry, ClampsTheCircularDepthButNotItsField) {
  CalculatorSheet sheet;
  sheet.SetText(txtDepth(3), "5");
  sheet.GetGeometry(ChannelShape::Circular);
  EXPECT_EQ(sheet.Depth, 4.0f);
  EXPECT_EQ(sheet.Text(txtDepth(3)), "5");
}

}  // namespace
}  // namespace calc
