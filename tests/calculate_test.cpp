/*
 * Checks the direct modes of Calculate, those that need no search for a depth, by the texts shown,
 * the order of field events and the stored numbers. A parameterized test runs each mode on the
 * start texts and compares the whole event sequence. The plain tests then cover untouched fields,
 * replaced inputs, rounding between steps, empty input and the other regular shapes. Many
 * comparisons are exact, so they depend on where a value is rounded to single precision.
 */
#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

using Mode = CalculationMode;

struct Shown {
  FieldRef field;
  const char* text;
};

// A mode with everything it should show. The order of the results is part of the expectation,
// because the events are compared as a sequence.
struct ModeCase {
  const char* name;
  Mode mode;
  std::vector<Shown> results;  // in the order they are shown
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// The start texts on the rectangular shape: depth 1, width 4, slope 0.1 %,
// n 0.035, velocity 2.0, discharge 1.0.
std::vector<Shown> WithSection(std::vector<Shown> found) {
  // The found quantities come first and the section's elements after them, as Calculate shows
  // them. For depth 1 and width 4 the area is 4, the perimeter 4 + 2 x 1 = 6 and the radius 4 / 6.
  found.push_back({Text1(0), " 4"});
  found.push_back({Text1(1), " 6"});
  found.push_back({Text1(2), " 0.6666667"});
  return found;
}

class DirectModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(DirectModeTest, ShowsItsResultsInOrderAndChangesNothingElse) {
  const ModeCase& c = GetParam();
  CalculatorSheet sheet;
  sheet.SelectMode(c.mode);
  std::vector<std::pair<std::string, FieldChange>> events;
  // Attached after the mode is selected, so only events raised by Calculate are recorded.
  sheet.SetFieldObserver([&events](FieldRef field, FieldChange change) {
    events.emplace_back(FieldName(field), change);
  });

  const CalculationOutcome outcome = Calculate(sheet);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  EXPECT_EQ(outcome.reason, StopReason::None);
  EXPECT_TRUE(outcome.message.empty());

  std::vector<std::pair<std::string, FieldChange>> expected_events;
  for (const Shown& r : c.results) {
    EXPECT_EQ(sheet.Text(r.field), r.text) << FieldName(r.field);
    EXPECT_EQ(sheet.State(r.field), FieldState::Result) << FieldName(r.field);
    expected_events.emplace_back(FieldName(r.field), FieldChange::State);
    expected_events.emplace_back(FieldName(r.field), FieldChange::Text);
  }
  // Every result turns Result before its text changes, field after field.
  EXPECT_EQ(events, expected_events);

  // A second click without a change to the fields gives the same texts.
  events.clear();
  ASSERT_TRUE(Calculate(sheet).ok);
  EXPECT_TRUE(events.empty());
}

// For the slope from a velocity of 2, the root is 2 x 0.035 / 1.49 / 0.6667^(2/3) = 0.06156, its
// square 0.00379, shown as 0.379 percent; the discharge is 2 x 4 = 8. Where the discharge of 1 is
// given, the velocity is 1 / 4 = 0.25.
INSTANTIATE_TEST_SUITE_P(
    StartTexts, DirectModeTest,
    testing::Values(ModeCase{"velocity_and_discharge", Mode::VelocityAndDischarge,
                             WithSection({{Text1(5), " 1.027363"}, {Text1(6), " 4.109453"}})},
                    ModeCase{"slope_given_velocity", Mode::SlopeGivenVelocity,
                             WithSection({{Text1(3), " 0.3789762"}, {Text1(6), " 8"}})},
                    ModeCase{"slope_given_discharge", Mode::SlopeGivenDischarge,
                             WithSection({{Text1(3), " 0.005921503"}, {Text1(5), " 0.25"}})},
                    ModeCase{"n_given_velocity", Mode::ManningNGivenVelocity,
                             WithSection({{Text1(4), " 0.01797886"}, {Text1(6), " 8"}})},
                    ModeCase{"n_given_discharge", Mode::ManningNGivenDischarge,
                             WithSection({{Text1(4), " 0.1438309"}, {Text1(5), " 0.25"}})}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(Calculate, LeavesEveryFieldItDoesNotShowAsItWas) {
  for (const Mode mode :
       {Mode::VelocityAndDischarge, Mode::SlopeGivenVelocity, Mode::SlopeGivenDischarge,
        Mode::ManningNGivenVelocity, Mode::ManningNGivenDischarge}) {
    CalculatorSheet sheet;
    // Stays in its start state and mode, so selecting a mode must not alter a text or state
    // either, or the count below would rise.
    const CalculatorSheet untouched;
    sheet.SelectMode(mode);
    ASSERT_TRUE(Calculate(sheet).ok);
    int changed = 0;
    for (FieldArray array : kFieldArrays) {
      for (int i = IndexRangeOf(array).first; i <= IndexRangeOf(array).last; ++i) {
        const FieldRef f{array, i};
        if (sheet.Text(f) != untouched.Text(f) || sheet.State(f) != untouched.State(f)) {
          ++changed;
        }
      }
    }
    // Two found quantities and the three elements of the section.
    EXPECT_EQ(changed, 5) << static_cast<int>(mode);
  }
}

TEST(Calculate, TakesTheDischargeOfModesThreeAndFiveFromTheTypedVelocity) {
  for (const Mode mode : {Mode::SlopeGivenVelocity, Mode::ManningNGivenVelocity}) {
    CalculatorSheet sheet;
    sheet.SelectMode(mode);
    sheet.SetText(Text1(6), "123");
    // The typed discharge of 123 must be overwritten by 3 x 4 = 12, not used as an input.
    sheet.SetText(Text1(5), "3");
    ASSERT_TRUE(Calculate(sheet).ok);
    EXPECT_EQ(sheet.Text(Text1(6)), " 12");
  }
}

TEST(Calculate, RoundsTheVelocityBeforeTheSlopeOrNIsWorkedOut) {
  // 1 / 3 ft/s: the slope follows from the single-precision velocity.
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::SlopeGivenDischarge);
  sheet.SetText(txtWidth(0), "3");
  sheet.SetText(txtDepth(0), "1");
  ASSERT_TRUE(Calculate(sheet).ok);
  EXPECT_EQ(sheet.Text(Text1(5)), " 0.3333333");
  const double v = static_cast<float>(1.0 / 3.0);
  // Area 3 x 1 over perimeter 3 + 2 x 1, rounded as the stored radius is.
  const double r = static_cast<float>(3.0 / 5.0);
  // Manning's equation solved for the square root of the slope, in double precision from inputs
  // already rounded to single. Rounding at other points could change the last digit, and the
  // comparison below has no tolerance.
  const double root = v * static_cast<float>(0.035) / 1.49 / std::pow(r, 2.0 / 3.0);
  const float slope = static_cast<float>(root * root);
  EXPECT_EQ(sheet.Slope, slope);
}

TEST(Calculate, AnEmptyVelocityGivesAZeroSlopeAndDischarge) {
  CalculatorSheet sheet;
  sheet.SelectMode(Mode::SlopeGivenVelocity);
  // Empty text counts as 0 and does not stop the calculation: the slope's root is then 0, and the
  // discharge 0 x 4.
  sheet.SetText(Text1(5), "");
  ASSERT_TRUE(Calculate(sheet).ok);
  EXPECT_EQ(sheet.Text(Text1(3)), " 0");
  EXPECT_EQ(sheet.Text(Text1(6)), " 0");
}

TEST(Calculate, PreparesTheParabolaInEveryMode) {
  for (const Mode mode :
       {Mode::VelocityAndDischarge, Mode::SlopeGivenVelocity, Mode::SlopeGivenDischarge,
        Mode::ManningNGivenVelocity, Mode::ManningNGivenDischarge}) {
    CalculatorSheet sheet;
    sheet.SelectShape(ChannelShape::Parabolic);
    sheet.SelectMode(mode);
    sheet.SetText(txtWidth(4), "6");
    sheet.SetText(txtDepth(4), "2");
    ASSERT_TRUE(Calculate(sheet).ok);
    // The top width squared over the depth, 6 x 6 / 2, whichever quantity the mode looks for.
    EXPECT_EQ(sheet.ParabolaK, 18.0f);
  }
  CalculatorSheet other;
  other.SelectShape(ChannelShape::Trapezoidal);
  ASSERT_TRUE(Calculate(other).ok);
  // A shape that is not a parabola leaves the constant at 0.
  EXPECT_EQ(other.ParabolaK, 0.0f);
}

TEST(Calculate, WorksOnEveryRegularShape) {
  // Velocity from Manning's equation on each shape's start section, checked
  // against the elements of that section.
  for (const ChannelShape shape : {ChannelShape::Triangular, ChannelShape::Trapezoidal,
                                   ChannelShape::Circular, ChannelShape::Parabolic}) {
    CalculatorSheet sheet;
    sheet.SelectShape(shape);
    ASSERT_TRUE(Calculate(sheet).ok);
    const double r = sheet.HydraulicRadius;
    // Keeps the products in double precision and rounds once at the end; an exact match needs the
    // same order of operations.
    const float v = static_cast<float>(std::pow(r, 2.0 / 3.0) * (1.49 / sheet.ManningN) *
                                       std::sqrt(static_cast<double>(sheet.Slope)));
    EXPECT_EQ(sheet.Velocity, v);
    // Uses the velocity after rounding, so the discharge agrees with the stored velocity and area.
    EXPECT_EQ(sheet.Discharge, static_cast<float>(static_cast<double>(v) * sheet.Area));
    EXPECT_EQ(sheet.State(Text1(2)), FieldState::Result);
  }
}

}  // namespace
}  // namespace calc
