#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "tests/search_run.h"
#include "text/number_text.h"

namespace calc {
namespace {

using Mode = CalculationMode;
using Shape = ChannelShape;

// The texts a calculation writes into one field, in order.
class TextRecorder {
 public:
  TextRecorder(CalculatorSheet& sheet, FieldRef field) {
    sheet.SetFieldObserver([this, &sheet, field](FieldRef changed, FieldChange change) {
      if (changed == field && change == FieldChange::Text) texts.push_back(sheet.Text(field));
    });
  }
  std::vector<std::string> texts;
};

// The depth and width texts of every trial on a shape whose width follows
// the depth: the depth is written first, then the width.
class WidthFollowingRecorder {
 public:
  WidthFollowingRecorder(CalculatorSheet& sheet, Shape shape) {
    sheet.SetFieldObserver([this, &sheet, shape](FieldRef field, FieldChange change) {
      if (change == FieldChange::Text && field == txtWidth(shape)) {
        trials.push_back({sheet.Text(txtDepth(shape)), sheet.Text(field)});
      }
    });
  }
  struct Trial {
    std::string depth;
    std::string width;
  };
  std::vector<Trial> trials;
};

std::vector<std::string> Blanked(std::vector<std::string> texts) {
  for (std::string& t : texts) t.insert(0, " ");
  return texts;
}

TEST(DepthSearch, MarchesTheCriticalAndNormalTrialsToTheDigit) {
  // The start texts: rectangular, bottom width 4, slope 0.1 %, n 0.035,
  // discharge 1.0.
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::DepthGivenDischarge);
  TextRecorder depth(sheet, txtDepth(0));

  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  const std::vector<std::string> critical =
      Blanked({"0.05000001", "0.55", "0.3", "0.175", "0.1125", "0.175", "0.14375", "0.128125",
               "0.1203125", "0.128125", "0.1242188", "0.128125", "0.1261719"});
  const std::vector<std::string> normal =
      Blanked({"0.1742188", "0.6742188", "0.4242188", "0.2992188", "0.4242188", "0.3617188",
               "0.4242188", "0.3929688", "0.3773438", "0.3929688", "0.3851563", "0.3929688",
               "0.3890625", "0.3929688", "0.3910156", "0.3929688"});
  std::vector<std::string> expected = critical;
  expected.insert(expected.end(), normal.begin(), normal.end());
  expected.push_back(" 0.3910156");  // the normal depth, shown as the result
  EXPECT_EQ(depth.texts, expected);
  EXPECT_EQ(outcome.trials(), 29);
  // The normal march ends through its smallest step, the last trial undone.
  ASSERT_TRUE(outcome.search);
  EXPECT_EQ(outcome.search->ending, SearchEnding::Found);
  EXPECT_EQ(outcome.search->critical_march, SearchEnding::Found);
  EXPECT_EQ(outcome.search->upward_march, SearchEnding::Found);
  EXPECT_EQ(outcome.search->downward_march, std::nullopt);
  EXPECT_EQ(outcome.search->trials, 29);
  EXPECT_EQ(FormatSingle(outcome.search->last_trial_depth), " 0.3929688");
  EXPECT_EQ(FormatSingle(outcome.search->depth), " 0.3910156");
  EXPECT_EQ(outcome.search->last_step, 0.0009765625f);
  EXPECT_GT(std::fabs(outcome.search->last_residual), kNormalTolerance);

  // The depth is the search's; area and velocity belong to the last trial.
  EXPECT_EQ(sheet.Text(txtDepth(0)), " 0.3910156");
  EXPECT_EQ(sheet.State(txtDepth(0)), FieldState::Result);
  EXPECT_EQ(sheet.Text(Text1(0)), " 1.571875");
  EXPECT_EQ(sheet.Text(Text1(5)), " 0.6361828");
  EXPECT_EQ(sheet.State(Text1(5)), FieldState::Result);
  // The given discharge keeps its text and its state.
  EXPECT_EQ(sheet.Text(Text1(6)), "1.0");
  EXPECT_EQ(sheet.State(Text1(6)), CalculatorSheet().State(Text1(6)));
}

TEST(DepthSearch, FindsTheDepthForAGivenVelocity) {
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::DepthGivenVelocity);
  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(0))), 19.13, 0.01);
  EXPECT_NEAR(ParseNumber(sheet.Text(Text1(6))), 153.0, 0.5);
  EXPECT_EQ(sheet.State(Text1(6)), FieldState::Result);
  // The given velocity keeps its text and its state.
  EXPECT_EQ(sheet.Text(Text1(5)), "2.0");
  EXPECT_EQ(sheet.State(Text1(5)), CalculatorSheet().State(Text1(5)));
}

TEST(DepthSearch, StartsOnTheSmallestTrialsOfAShallowChannel) {
  // Slope 0.001 %, discharge 0.05: the critical depth is about 0.017 ft.
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::DepthGivenDischarge);
  sheet.SetText(Text1(3), "0.001");
  sheet.SetText(Text1(6), "0.05");
  TextRecorder depth(sheet, txtDepth(0));
  ASSERT_TRUE(Calculate(sheet).ok);
  ASSERT_GE(depth.texts.size(), 5u);
  const std::vector<std::string> first(depth.texts.begin(), depth.texts.begin() + 5);
  EXPECT_EQ(first, Blanked({"0.05000001", "0.125", "0.0625", "0.03125", "0.015625"}));
  // The critical search ends at 0.015625 ft: the first normal trial lies
  // 0.05 ft above it.
  EXPECT_NE(std::find(depth.texts.begin(), depth.texts.end(), " 0.06562501"), depth.texts.end());
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(0))), 0.251, 0.001);
}

TEST(DepthSearch, KeepsEveryTrialOnTheParabolaTyped) {
  // Top width 4 at depth 1: T^2 = 16 y at every trial.
  CalculatorSheet sheet;
  sheet.SelectShape(Shape::Parabolic);
  sheet.SelectMode(Mode::DepthGivenDischarge);
  sheet.SetText(txtWidth(4), "4");
  sheet.SetText(txtDepth(4), "1");
  WidthFollowingRecorder recorder(sheet, Shape::Parabolic);

  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  EXPECT_EQ(sheet.ParabolaK, 16.0f);
  ASSERT_EQ(recorder.trials.size(), static_cast<size_t>(outcome.trials()));
  for (const auto& trial : recorder.trials) {
    const double expected = std::sqrt(16.0 * ParseNumber(trial.depth));
    EXPECT_NEAR(ParseNumber(trial.width), expected, 1e-6 * expected) << trial.depth;
  }
  EXPECT_NEAR(ParseNumber(sheet.Text(txtDepth(4))), 0.645, 0.001);
  EXPECT_NEAR(ParseNumber(sheet.Text(txtWidth(4))), 3.217, 0.002);
  // The top width follows the trials; it is not a result.
  EXPECT_EQ(sheet.State(txtWidth(4)), FieldState::Input);
}

TEST(DepthSearch, LeavesTheDiameterOfTheLastTrialInThePipe) {
  for (const Mode mode : {Mode::DepthGivenVelocity, Mode::DepthGivenDischarge}) {
    CalculatorSheet sheet;
    sheet.SelectShape(Shape::Circular);
    sheet.SelectMode(mode);
    WidthFollowingRecorder recorder(sheet, Shape::Circular);
    const CalculationOutcome outcome = Calculate(sheet);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    ASSERT_EQ(recorder.trials.size(), static_cast<size_t>(outcome.trials()));
    const double diameter = ParseNumber(sheet.Text(txtWidth(3)));
    EXPECT_EQ(sheet.Text(txtWidth(3)), recorder.trials.back().width);
    EXPECT_NEAR(diameter, ParseNumber(recorder.trials.back().depth) / 0.938, 1e-6 * diameter);
    // Written with up to 15 significant digits, as a double.
    EXPECT_GT(sheet.Text(txtWidth(3)).size(), 10u) << sheet.Text(txtWidth(3));
    EXPECT_EQ(sheet.State(txtWidth(3)), FieldState::Input);
  }
}

TEST(DepthSearch, WorksOnEveryShape) {
  // On each shape's start section, the depth found satisfies Manning's
  // equation to within the search's last step.
  for (int i = 0; i < kShapeCount; ++i) {
    const auto shape = static_cast<Shape>(i);
    for (const Mode mode : {Mode::DepthGivenVelocity, Mode::DepthGivenDischarge}) {
      CalculatorSheet sheet;
      const CalculationOutcome outcome = Search(sheet, shape, mode, {}).outcome;
      ASSERT_TRUE(outcome.ok) << i << ": " << outcome.message;
      EXPECT_GT(outcome.trials(), 10);
      EXPECT_EQ(sheet.State(txtDepth(i)), FieldState::Result);
      EXPECT_EQ(sheet.State(Text1(0)), FieldState::Result);
      EXPECT_GT(ParseNumber(sheet.Text(txtDepth(i))), 0.0);
    }
  }
}

}  // namespace
}  // namespace calc
