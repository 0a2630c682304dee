#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/depth_search.h"
#include "tests/search_run.h"
#include "tests/typed_sheet.h"
#include "text/number_text.h"

// The searches where a plain march would not end, or would try a section
// below zero depth: steep channels, flows no depth carries, shallow critical
// depths, searches that need no normal trial at all and searches cut short
// by their trial budget.
namespace calc {
namespace {

using Mode = CalculationMode;
using Shape = ChannelShape;

// The normal depth of a rectangular channel, by bisection in double
// precision on Manning's equation Q = (1.49 / n) A R^(2/3) S^(1/2).
double RectangleNormalDepth(double width, double slope_percent, double n, double discharge) {
  const auto carried = [&](double y) {
    const double area = width * y;
    const double radius = area / (width + 2 * y);
    return 1.49 / n * area * std::pow(radius, 2.0 / 3.0) * std::sqrt(slope_percent / 100);
  };
  double low = 0, high = 1000;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (carried(mid) < discharge ? low : high) = mid;
  }
  return low;
}

double RectangleCriticalDepth(double width, double discharge) {
  const double per_width = discharge / width;
  return std::cbrt(per_width * per_width / 32.2);
}

struct SteepCase {
  const char* name;
  const char* slope_percent;
  const char* n;
  const char* discharge;
};

void PrintTo(const SteepCase& c, std::ostream* os) { *os << c.name; }

class RectangleDepthTest : public testing::TestWithParam<SteepCase> {};

// The depth found lies within the search's last steps of the true normal
// depth, whichever side of the critical depth it lies on, and no trial is
// made at or below zero depth.
TEST_P(RectangleDepthTest, FindsTheNormalDepth) {
  const SteepCase& c = GetParam();
  CalculatorSheet sheet;
  const SearchRun run =
      Search(sheet, Shape::Rectangular, Mode::DepthGivenDischarge,
             {{Text1(3), c.slope_percent}, {Text1(4), c.n}, {Text1(6), c.discharge}});
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  const double expected = RectangleNormalDepth(4, ParseNumber(c.slope_percent), ParseNumber(c.n),
                                               ParseNumber(c.discharge));
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(0))), expected, 0.002);
  EXPECT_EQ(sheet.State(txtDepth(0)), FieldState::Result);
  EXPECT_EQ(sheet.State(Text1(5)), FieldState::Result);
  EXPECT_GT(*std::min_element(run.trial_depths.begin(), run.trial_depths.end()), 0.0);
  EXPECT_LE(run.outcome.trials(), 100);
}

INSTANTIATE_TEST_SUITE_P(Channels, RectangleDepthTest,
                         testing::Values(
                             // Normal depth about 1.2 ft under a critical depth of about 2.7 ft.
                             SteepCase{"steep", "5", "0.013", "100"},
                             // Critical depth about 0.08 ft, normal depth about 0.1 ft: the first
                             // normal trial already lies above the normal depth and the step back
                             // would lead below zero.
                             SteepCase{"just_above_a_shallow_critical_depth", "2", "0.035", "0.5"},
                             SteepCase{"mild", "0.1", "0.035", "1.0"}),
                         [](const testing::TestParamInfo<SteepCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(DepthSearch, StartsTheNormalMarchAboveZeroAfterACriticalDepthBelowIt) {
  // The first critical trial, at 0.05 ft, lies just within the tolerance
  // below F = 1 and is undone: the critical depth is -0.125 ft, and 0.05 ft
  // above it is no depth. The normal march starts at half its step instead.
  CalculatorSheet sheet;
  const SearchRun run = Search(sheet, Shape::Circular, Mode::DepthGivenVelocity,
                               {{kSlope, "2.7646"},
                                {kManningN, "0.042"},
                                {kVelocity, "1.65"},
                                {txtWidth(3), "3.74"},
                                {txtDepth(3), "6.268"}});
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  ASSERT_GE(run.trial_depths.size(), 3u);
  EXPECT_EQ(run.trial_depths[0], 0.05000001);
  EXPECT_EQ(run.trial_depths[1], 0.25);
  EXPECT_EQ(run.trial_depths[2], 0.75);
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(3))), 0.478, 0.002);
  // The section shown carries the velocity typed.
  const double radius = ParseNumber(sheet.Text(kHydraulicRadiusField));
  const double carried = 1.49 / 0.042 * std::pow(radius, 2.0 / 3.0) * std::sqrt(0.027646);
  EXPECT_NEAR(carried, 1.65, 0.01);
}

TEST(DepthSearch, FindsTheSteepDepthBelowTheCriticalOne) {
  // The residual of a rectangle falls with the depth and is below 0 at the
  // critical depth: no root lies above it, and the search turns below.
  CalculatorSheet sheet;
  const SearchRun run = Search(sheet, Shape::Rectangular, Mode::DepthGivenDischarge,
                               {{Text1(3), "5"}, {Text1(4), "0.013"}, {Text1(6), "100"}});
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  ASSERT_TRUE(run.outcome.search);
  EXPECT_EQ(run.outcome.search->upward_march, SearchEnding::NoRootAbove);
  EXPECT_EQ(run.outcome.search->downward_march, SearchEnding::Found);
  EXPECT_EQ(sheet.State(txtDepth(0)), FieldState::Result);
  EXPECT_LT(ParseNumber(sheet.Text(txtDepth(0))), RectangleCriticalDepth(4, 100) - 1);
}

TEST(DepthSearch, FindsTheSteepDepthOfANaturalSection) {
  // No proof that the residual falls with the depth here: the march upwards
  // runs to the depth limit before the search turns below.
  CalculatorSheet sheet;
  const SearchRun run = Search(sheet, Shape::Irregular, Mode::DepthGivenDischarge,
                               {{Text1(3), "5"}, {Text1(4), "0.013"}, {Text1(6), "10"}});
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  const double found = ParseNumber(sheet.Text(txtDepth(5)));
  EXPECT_LE(run.outcome.trials(), kMaxDepthTrials);
  ASSERT_TRUE(run.outcome.search);
  EXPECT_EQ(run.outcome.search->upward_march, SearchEnding::DepthLimitReached);
  EXPECT_EQ(run.outcome.search->downward_march, SearchEnding::Found);

  // Manning's equation changes sign within 0.002 ft of the depth found.
  const auto residual = [](double depth) {
    CalculatorSheet section;
    section.SetText(txtDepth(5), FormatDouble(depth));
    section.GetGeometry(Shape::Irregular);
    const double velocity = 10 / static_cast<double>(section.Area);
    return velocity * 0.013 / 1.49 / std::sqrt(0.05) -
           std::pow(static_cast<double>(section.HydraulicRadius), 2.0 / 3.0);
  };
  EXPECT_GT(residual(found - 0.002), 0);
  EXPECT_LT(residual(found + 0.002), 0);
  EXPECT_LT(found, 1.2);  // the critical depth is about 1.44 ft
}

TEST(DepthSearch, SearchesAnUnevenSectionUpwardsToTheFirstRoot) {
  // A narrow V of 1:1 banks, 2 ft deep, between wide flood plains. Above
  // 2 ft the water spreads and the hydraulic radius collapses, so Manning's
  // equation holds again at a second and a third depth; the march takes the
  // first change of sign above the critical depth.
  CalculatorSheet sheet;
  std::vector<Typed> typed{{Text1(5), "0.848"}};
  const char* points[7][2] = {{"0", "3"},  {"1", "2.1"},  {"10", "2"}, {"12", "0"},
                              {"14", "2"}, {"99", "2.1"}, {"100", "3"}};
  for (int k = 1; k <= 7; ++k) {
    typed.push_back({txtX(k), points[k - 1][0]});
    typed.push_back({txtY(k), points[k - 1][1]});
  }
  const SearchRun run = Search(sheet, Shape::Irregular, Mode::DepthGivenVelocity, typed);
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  // R = y / (2 sqrt 2) in the V; R = 0.5 ft carries 0.848 ft/s.
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(5))), std::sqrt(2.0), 0.002);
  EXPECT_EQ(sheet.Text(txtDepth(5)), " 1.413281");

  // Over the flood plain the residual has its starting sign again.
  CalculatorSheet flood = sheet;
  flood.SetText(txtDepth(5), "2.1");
  flood.GetGeometry(Shape::Irregular);
  EXPECT_LT(std::pow(static_cast<double>(flood.HydraulicRadius), 2.0 / 3.0),
            0.848 * 0.035 / 1.49 / std::sqrt(0.001));
}

TEST(DepthSearch, ReportsTheLastCriticalTrialWhenItAlreadySatisfiesManning) {
  // n chosen so that Manning's equation holds at the last critical trial of
  // the start texts, 0.1261719 ft: no normal trial is needed.
  const double y = static_cast<float>(0.1261719);
  const double area = static_cast<float>(4 * y);
  const double radius = static_cast<float>(area / static_cast<float>(2 * y + 4));
  const double velocity = static_cast<float>(1.0 / area);
  const double n = std::pow(radius, 2.0 / 3.0) * 1.49 * std::sqrt(0.001f) / velocity;
  CalculatorSheet sheet;
  const SearchRun run = Search(sheet, Shape::Rectangular, Mode::DepthGivenDischarge,
                               {{Text1(4), FormatDouble(n).c_str()}});
  ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
  EXPECT_EQ(run.outcome.trials(), 13);
  EXPECT_EQ(sheet.Text(txtDepth(0)), " 0.1261719");
  ASSERT_TRUE(run.outcome.search);
  EXPECT_EQ(run.outcome.search->upward_march, SearchEnding::Found);
  EXPECT_LE(std::fabs(run.outcome.search->last_residual), kNormalTolerance);
  EXPECT_EQ(run.outcome.search->depth, run.outcome.search->last_trial_depth);
}

TEST(DepthSearch, EndsOnTheLastTrialOfItsBudget) {
  // The start texts of "Depth given Discharge" need 29 trials.
  CalculatorSheet enough = TypedSheet(Shape::Rectangular, Mode::DepthGivenDischarge, {});
  const CalculationOutcome found = Calculate(enough, {.trial_budget = 29});
  ASSERT_TRUE(found.ok) << found.message;
  EXPECT_EQ(found.trials(), 29);
  EXPECT_EQ(enough.Text(txtDepth(0)), " 0.3910156");

  CalculatorSheet one_short = TypedSheet(Shape::Rectangular, Mode::DepthGivenDischarge, {});
  const CalculationOutcome spent = Calculate(one_short, {.trial_budget = 28});
  EXPECT_EQ(spent.reason, StopReason::TrialBudgetSpent);
  EXPECT_EQ(spent.trials(), 28);
  ASSERT_TRUE(spent.search);
  EXPECT_EQ(spent.search->critical_march, SearchEnding::Found);
  EXPECT_EQ(spent.search->upward_march, SearchEnding::TrialBudgetSpent);
  // With its budget spent the search does not turn below.
  EXPECT_EQ(spent.search->downward_march, std::nullopt);
}

struct NoDepthCase {
  const char* name;
  Shape shape;
  Mode mode;
  std::vector<Typed> typed;
  StopReason reason;
  const char* message;
  int trials;
  SearchEnding ending;
  int trial_budget = kMaxDepthTrials;
};

void PrintTo(const NoDepthCase& c, std::ostream* os) { *os << c.name; }

class NoDepthTest : public testing::TestWithParam<NoDepthCase> {};

// The search gives up within its limits, says why, and leaves the sheet as
// it was before the search: no result, no trial text. Every march that meets
// no change of sign runs to its end, up to the depth limit or down to zero,
// unless the search spends its trial budget first.
TEST_P(NoDepthTest, StopsWithinTheLimitsAndRestoresTheFields) {
  const NoDepthCase& c = GetParam();
  CalculatorSheet sheet = TypedSheet(c.shape, c.mode, c.typed);
  const CalculatorSheet before = sheet;
  const SearchRun run = Search(sheet, c.shape, c.mode, {}, {.trial_budget = c.trial_budget});

  EXPECT_FALSE(run.outcome.ok);
  EXPECT_EQ(run.outcome.reason, c.reason);
  EXPECT_NE(run.outcome.message.find(c.message), std::string::npos) << run.outcome.message;
  EXPECT_EQ(run.outcome.trials(), c.trials);
  ASSERT_TRUE(run.outcome.search);
  EXPECT_EQ(run.outcome.search->ending, c.ending);
  EXPECT_EQ(run.outcome.search->trials, c.trials);
  ASSERT_FALSE(run.trial_depths.empty());
  EXPECT_LE(*std::max_element(run.trial_depths.begin(), run.trial_depths.end()), kDepthSearchLimit);
  for (FieldArray array : {FieldArray::Text1, FieldArray::txtDepth, FieldArray::txtWidth}) {
    for (int i = IndexRangeOf(array).first; i <= IndexRangeOf(array).last; ++i) {
      const FieldRef f{array, i};
      EXPECT_EQ(sheet.Text(f), before.Text(f)) << FieldName(f);
      EXPECT_EQ(sheet.State(f), before.State(f)) << FieldName(f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flows, NoDepthTest,
    testing::Values(
        // A rectangle's hydraulic radius stays below half its width: at
        // 0.1 % and n 0.035 a 4 ft channel carries at most about 2.14 ft/s.
        NoDepthCase{"velocity_a_rectangle_cannot_carry",
                    Shape::Rectangular,
                    Mode::DepthGivenVelocity,
                    {{Text1(5), "3"}},
                    StopReason::NoDepthGivenTooLarge,
                    "No depth up to 1000 ft carries a velocity of 3 ft/s in this channel: the "
                    "velocity is likely too high for the slope and Manning's n of a channel this "
                    "wide.",
                    2018,
                    SearchEnding::DepthLimitReached},
        // The critical search alone would climb to 2^23 ft.
        NoDepthCase{"velocity_beyond_every_critical_depth",
                    Shape::Rectangular,
                    Mode::DepthGivenVelocity,
                    {{Text1(5), "1e5"}},
                    StopReason::NoDepthGivenTooLarge,
                    "a velocity of 100000 ft/s",
                    4003,
                    SearchEnding::DepthLimitReached},
        NoDepthCase{"discharge_deeper_than_the_limit",
                    Shape::Rectangular,
                    Mode::DepthGivenDischarge,
                    {{Text1(6), "1e9"}},
                    StopReason::NoDepthGivenTooLarge,
                    "No depth up to 1000 ft carries a discharge of 1E+09 cu ft/s",
                    4003,
                    SearchEnding::DepthLimitReached},
        NoDepthCase{"velocity_a_pipe_cannot_carry",
                    Shape::Circular,
                    Mode::DepthGivenVelocity,
                    {{Text1(5), "1e4"}},
                    StopReason::NoDepthGivenTooLarge,
                    "the velocity is likely too high for the slope and Manning's n.",
                    4003,
                    SearchEnding::DepthLimitReached},
        NoDepthCase{"parabola_without_roughness",
                    Shape::Parabolic,
                    Mode::DepthGivenDischarge,
                    {{Text1(4), "0"}},
                    StopReason::NoDepthGivenTooSmall,
                    "Manning's n is 0, so no depth satisfies Manning's equation.",
                    2013,
                    SearchEnding::DepthLimitReached},
        // On the pipe's start texts ten trials end the critical march of
        // mode 2, and the normal march of mode 1.
        NoDepthCase{"budget_spent_on_the_critical_depth",
                    Shape::Circular,
                    Mode::DepthGivenDischarge,
                    {},
                    StopReason::TrialBudgetSpent,
                    "The depth search made its 10 trials without settling on a depth; the last "
                    "depth tried was 0.471875 ft.",
                    10,
                    SearchEnding::TrialBudgetSpent,
                    10},
        NoDepthCase{"budget_spent_on_the_normal_depth",
                    Shape::Circular,
                    Mode::DepthGivenVelocity,
                    {},
                    StopReason::TrialBudgetSpent,
                    "The depth search made its 10 trials without settling on a depth; the last "
                    "depth tried was 0.1234375 ft.",
                    10,
                    SearchEnding::TrialBudgetSpent,
                    10}),
    [](const testing::TestParamInfo<NoDepthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calc
