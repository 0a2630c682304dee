#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/calculator_sheet.h"
#include "text/number_text.h"

namespace calc {
namespace {

using Points = std::array<std::array<const char*, 2>, 7>;  // distance, elevation

// The start texts: a V of distances 0 to 6 and elevations 3, 2, 1, 0, 1, 2, 3.
constexpr Points kDefaultPoints{
    {{"0", "3"}, {"1", "2"}, {"2", "1"}, {"3", "0"}, {"4", "1"}, {"5", "2"}, {"6", "3"}}};

constexpr Points kSurveyedPoints{
    {{"0", "10"}, {"2", "8"}, {"5", "7.5"}, {"6", "6"}, {"8", "7"}, {"12", "9"}, {"13", "11"}}};

struct IrregularCase {
  const char* name;
  Points points;
  const char* depth;
  // The four elements as the fields would show them.
  const char* area;
  const char* perimeter;
  const char* radius;
  const char* top_width;
};

void PrintTo(const IrregularCase& c, std::ostream* os) { *os << c.name; }

CalculatorSheet SheetWith(const Points& points, const char* depth) {
  CalculatorSheet sheet;
  for (int k = 1; k <= 7; ++k) {
    sheet.SetText(txtX(k), points[k - 1][0]);
    sheet.SetText(txtY(k), points[k - 1][1]);
  }
  sheet.SetText(txtDepth(5), depth);
  return sheet;
}

class IrregularTest : public testing::TestWithParam<IrregularCase> {};

TEST_P(IrregularTest, ComputesTheSectionAndAgainTheSame) {
  const IrregularCase& c = GetParam();
  CalculatorSheet sheet = SheetWith(c.points, c.depth);
  for (int call = 1; call <= 2; ++call) {
    sheet.GetGeometry(ChannelShape::Irregular);
    EXPECT_EQ(FormatSingle(sheet.Area), c.area) << "call " << call;
    EXPECT_EQ(FormatSingle(sheet.WettedPerimeter), c.perimeter) << "call " << call;
    EXPECT_EQ(FormatSingle(sheet.HydraulicRadius), c.radius) << "call " << call;
    EXPECT_EQ(FormatSingle(sheet.TopWidth), c.top_width) << "call " << call;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, IrregularTest,
    testing::Values(
        // The water surface passes through points 3 and 5.
        IrregularCase{"cut_at_two_points", kDefaultPoints, "1", " 1", " 2.828427", " 0.3535534",
                      " 2"},
        // Cut halfway along the segments 2-3 and 5-6.
        IrregularCase{"cut_between_points", kDefaultPoints, "1.5", " 2.25", " 4.24264",
                      " 0.5303301", " 3"},
        // Above both end points the walls hold the water, wetted for 1 ft each.
        IrregularCase{"held_by_the_walls", kDefaultPoints, "4", " 15", " 10.48528", " 1.430577",
                      " 6"},
        // Point 3 lies exactly at the surface; the right cut falls a quarter of
        // the way from point 5 to point 6.
        IrregularCase{"surveyed_section", kSurveyedPoints, "1.5", " 3", " 5.156878", " 0.5817474",
                      " 4"},
        // Points 3 and 5 both at the lowest elevation: point 3 is the origin,
        // and the hump between them stays in the outline of the right half.
        IrregularCase{"two_lowest_points",
                      {{{"0", "2"},
                        {"1", "1"},
                        {"2", "0"},
                        {"3", "0.5"},
                        {"4", "0"},
                        {"5", "1"},
                        {"6", "2"}}},
                      "1",
                      " 2.5",
                      " 5.064495",
                      " 0.4936326",
                      " 4"},
        // No point is below 99999 ft: the lowest one is used all the same.
        IrregularCase{"every_point_high",
                      {{{"0", "100003"},
                        {"1", "100002"},
                        {"2", "100001"},
                        {"3", "100000"},
                        {"4", "100001"},
                        {"5", "100002"},
                        {"6", "100003"}}},
                      "1",
                      " 1",
                      " 2.828427",
                      " 0.3535534",
                      " 2"}),
    [](const testing::TestParamInfo<IrregularCase>& info) { return std::string(info.param.name); });

TEST(IrregularSection, CutsTheBanksWhereTheWaterMeetsThem) {
  CalculatorSheet sheet = SheetWith(kDefaultPoints, "1.5");
  sheet.GetGeometry(ChannelShape::Irregular);
  // Moved to the lowest point (3, 0); the waterline points written in at 2 and 6.
  EXPECT_EQ(sheet.PointX[2], -1.5f);
  EXPECT_EQ(sheet.PointY[2], 1.5f);
  EXPECT_EQ(sheet.PointX[6], 1.5f);
  EXPECT_EQ(sheet.PointY[6], 1.5f);
  EXPECT_EQ(sheet.PointX[4], 0.0f);
  // The walls stand 100 ft above the end points.
  EXPECT_EQ(sheet.PointX[0], -3.0f);
  EXPECT_EQ(sheet.PointY[0], 103.0f);
  EXPECT_EQ(sheet.PointX[8], 3.0f);
  EXPECT_EQ(sheet.PointY[8], 103.0f);
}

TEST(IrregularSection, TakesTheFirstOfTwoLowestPointsAsOrigin) {
  CalculatorSheet sheet = SheetWith(
      {{{"0", "2"}, {"1", "1"}, {"2", "0"}, {"3", "0.5"}, {"4", "0"}, {"5", "1"}, {"6", "2"}}},
      "1");
  sheet.GetGeometry(ChannelShape::Irregular);
  EXPECT_EQ(sheet.PointX[3], 0.0f);
  EXPECT_EQ(sheet.PointX[5], 2.0f);
}

TEST(IrregularSection, BelowTheLowestPointBothWalksRunOut) {
  CalculatorSheet sheet = SheetWith(kDefaultPoints, "-0.5");
  sheet.GetGeometry(ChannelShape::Irregular);
  EXPECT_EQ(sheet.PointY[1], -0.5f);
  EXPECT_EQ(sheet.PointY[7], -0.5f);
  EXPECT_EQ(sheet.TopWidth, 6.0f);
  // Every point from 1 to 7 stays in the outline, each triangle counted whole.
  EXPECT_GT(sheet.WettedPerimeter, 8.0f);
  EXPECT_GT(sheet.Area, 0.0f);
}

}  // namespace
}  // namespace calc
