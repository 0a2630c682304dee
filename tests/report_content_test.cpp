#include "report/report_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "hydraulics/detail_text.h"
#include "hydraulics/shape_catalogue.h"
#include "typed_sheet.h"

namespace calc {
namespace {

using M = CalculationMode;
using S = ChannelShape;

bool HasLineWith(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(FormulaLines, GiveEachShapesOwnFormsAndHowTheUnknownIsFound) {
  const struct {
    S shape;
    M mode;
    std::vector<std::string_view> present;
    std::vector<std::string_view> absent;
  } cases[] = {
      {S::Rectangular, M::VelocityAndDischarge, {"A = b y", "P = b + 2 y"}, {"θ", "z"}},
      {S::Triangular, M::SlopeGivenVelocity, {"A = z y²", "P = 2 y √(1 + z²)", "S = (V n"}, {}},
      // One side slope on both banks, not one for each bank.
      {S::Trapezoidal,
       M::DepthGivenDischarge,
       {"A = (b + z y) y", "P = b + 2 y √(1 + z²)", "T = b + 2 z y",
        "(1.49 / n) A R^(2/3) S^(1/2) equals the discharge"},
       {"z1", "z2", "z₁"}},
      {S::Circular,
       M::DepthGivenVelocity,
       {"θ = 2 acos(1 − 2 y / D)", "A = D² (θ − sin θ) / 8", "P = D θ / 2", "T = D sin(θ/2)",
        "D = y / 0.938", "R^(2/3) S^(1/2) equals the velocity"},
       {}},
      {S::Circular,
       M::ManningNGivenDischarge,
       {"n = (1.49 / V) R^(2/3) S^(1/2)", "V = Q / A"},
       {"0.938"}},
      // The exact arc length, not an approximation of it.
      {S::Parabolic,
       M::VelocityAndDischarge,
       {"x = 4 y / T", "P = (T / 2) [√(1 + x²) + ln(x + √(1 + x²)) / x]", "A = (2/3) T y",
        "T = √(K y)", "K = T₀² / y₀"},
       {"8 y²"}},
      {S::Irregular, M::SlopeGivenDischarge, {"Σ", "wall", "V = Q / A", "S = (V n"}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = FormulaLines(c.shape, c.mode);
    SCOPED_TRACE(FactsOf(c.shape).title);
    for (std::string_view part : {"V = (1.49 / n) R^(2/3) S^(1/2)", "Q = V A", "R = A / P",
                                  "F = V / √(g A / T)", "Q² T / (g A³) = 1", "g = 32.2 ft/s²"}) {
      EXPECT_TRUE(HasLineWith(lines, part)) << part;
    }
    for (std::string_view part : c.present) EXPECT_TRUE(HasLineWith(lines, part)) << part;
    for (std::string_view part : c.absent) EXPECT_FALSE(HasLineWith(lines, part)) << part;
  }
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

TEST(CurrentResultsOf, AreTheWindowsFieldsRightAfterCalculate) {
  const struct {
    S shape;
    M mode;
    std::vector<FieldRef> fields;
    std::vector<std::string> captions;
  } cases[] = {
      {S::Rectangular,
       M::VelocityAndDischarge,
       {kVelocity, kDischarge, kAreaField, kWettedPerimeterField, kHydraulicRadiusField},
       {"Velocity", "Discharge", "Area", "Wetted perimeter", "Hydraulic radius"}},
      {S::Trapezoidal,
       M::DepthGivenDischarge,
       {txtDepth(2), kVelocity, kAreaField, kWettedPerimeterField, kHydraulicRadiusField},
       {"Depth", "Velocity", "Area", "Wetted perimeter", "Hydraulic radius"}},
      // The search sizes the pipe and writes its diameter.
      {S::Circular,
       M::DepthGivenVelocity,
       {txtDepth(3), txtWidth(3), kDischarge, kAreaField, kWettedPerimeterField,
        kHydraulicRadiusField},
       {"Depth", "Diameter", "Discharge", "Area", "Wetted perimeter", "Hydraulic radius"}},
      {S::Irregular,
       M::ManningNGivenVelocity,
       {kManningN, kDischarge, kAreaField, kWettedPerimeterField, kHydraulicRadiusField},
       {"Manning's n", "Discharge", "Area", "Wetted perimeter", "Hydraulic radius"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FactsOf(c.shape).title);
    CalculatorSheet sheet = TypedSheet(c.shape, c.mode, {});
    DetailsTracker tracker;
    const CalculationOutcome outcome = Calculate(sheet);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    tracker.Calculated(sheet, outcome);
    EXPECT_TRUE(tracker.Current(sheet));
    // The window's own texts, even where no Calculate would write them so.
    sheet.SetText(kAreaField, " 12.5");

    const CurrentResults results = CurrentResultsOf(sheet, tracker);
    EXPECT_TRUE(results.from_window);
    EXPECT_EQ(results.stop_message, "");
    ASSERT_EQ(results.rows.size(), c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      EXPECT_EQ(results.rows[i].caption, c.captions[i]);
      EXPECT_EQ(results.rows[i].value, Trimmed(sheet.Text(c.fields[i]))) << c.captions[i];
      EXPECT_EQ(results.rows[i].unit, CaptionOf(c.fields[i]).unit);
    }
    EXPECT_EQ(results.rows[c.fields.size() - 3].value, "12.5");
  }
}

TEST(CurrentResultsOf, CalculateACopyOnceAGivenFieldChangedAndLeaveTheSheetAlone) {
  CalculatorSheet sheet = TypedSheet(S::Trapezoidal, M::DepthGivenDischarge, {});
  DetailsTracker tracker;
  tracker.Calculated(sheet, Calculate(sheet));
  sheet.SetText(kDischarge, "75");
  EXPECT_FALSE(tracker.Current(sheet));

  CalculatorSheet fresh = sheet;
  ASSERT_TRUE(Calculate(fresh).ok);

  std::vector<std::string> texts;
  std::vector<FieldState> states;
  for (FieldRef field : AllFields()) {
    texts.push_back(sheet.Text(field));
    states.push_back(sheet.State(field));
  }
  int notified = 0;
  sheet.SetFieldObserver([&](FieldRef, FieldChange) { ++notified; });
  sheet.SetChoiceObserver([&](Choice, int) { ++notified; });

  const CurrentResults results = CurrentResultsOf(sheet, tracker);
  EXPECT_FALSE(results.from_window);
  EXPECT_EQ(results.stop_message, "");
  const std::vector<FieldRef> shown = {txtDepth(2), kVelocity, kAreaField, kWettedPerimeterField,
                                       kHydraulicRadiusField};
  ASSERT_EQ(results.rows.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(results.rows[i].value, Trimmed(fresh.Text(shown[i]))) << i;
    EXPECT_NE(results.rows[i].value, Trimmed(sheet.Text(shown[i]))) << i;
  }

  EXPECT_EQ(notified, 0);
  const std::vector<FieldRef> fields = AllFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(sheet.Text(fields[i]), texts[i]) << FieldName(fields[i]);
    EXPECT_EQ(sheet.State(fields[i]), states[i]) << FieldName(fields[i]);
  }
}

TEST(CurrentResultsOf, GiveTheStopMessageAndNoStaleResults) {
  // Stopped in the window itself, and stopped only in the copy.
  CalculatorSheet stopped = TypedSheet(S::Rectangular, M::DepthGivenDischarge, {{kManningN, "0"}});
  DetailsTracker tracker;
  const CalculationOutcome outcome = Calculate(stopped);
  ASSERT_FALSE(outcome.ok);
  tracker.Calculated(stopped, outcome);
  const CurrentResults in_window = CurrentResultsOf(stopped, tracker);
  EXPECT_TRUE(in_window.from_window);
  EXPECT_EQ(in_window.stop_message, outcome.message);
  EXPECT_TRUE(in_window.rows.empty());

  CalculatorSheet sheet = TypedSheet(S::Rectangular, M::VelocityAndDischarge, {});
  DetailsTracker calculated;
  calculated.Calculated(sheet, Calculate(sheet));
  sheet.SetText(kManningN, "0");
  CalculatorSheet fresh = sheet;
  const CalculationOutcome fresh_outcome = Calculate(fresh);
  ASSERT_FALSE(fresh_outcome.ok);
  const CurrentResults copied = CurrentResultsOf(sheet, calculated);
  EXPECT_FALSE(copied.from_window);
  EXPECT_EQ(copied.stop_message, fresh_outcome.message);
  EXPECT_FALSE(copied.stop_message.empty());
  EXPECT_TRUE(copied.rows.empty());
}

const ReportPart& PartOf(const ReportContent& content, std::string_view heading) {
  for (const ReportPart& part : content.parts) {
    if (part.heading == heading) return part;
  }
  ADD_FAILURE() << "no part " << heading;
  static const ReportPart kNone;
  return kNone;
}

const TableRow* RowOf(const ReportPart& part, std::string_view caption) {
  for (const TableRow& row : part.rows) {
    if (row.caption == caption) return &row;
  }
  return nullptr;
}

TEST(ReportFromSheet, HoldsTheInputsTheCurrentResultsTheDetailsAndTheFormulas) {
  CalculatorSheet sheet =
      TypedSheet(S::Trapezoidal, M::DepthGivenDischarge, {{kManningN, "0.025 n"}});
  DetailsTracker tracker;
  tracker.Calculated(sheet, Calculate(sheet));
  const ReportContent report = ReportFromSheet(sheet, tracker, "2026-12-22");

  EXPECT_EQ(report.title, "Uniform Flow by Manning's Equation");
  EXPECT_EQ(report.date, "2026-12-22");
  EXPECT_EQ(report.shape, "Trapezoidal channel");
  EXPECT_EQ(report.calculation, "Depth, given the discharge");
  ASSERT_EQ(report.parts.size(), 4u);
  const std::vector<std::string_view> headings = {"Section and inputs", "Calculation and results",
                                                  "Flow details", "Formulas"};
  for (std::size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(report.parts[i].heading, headings[i]);

  const ReportPart& inputs = report.parts[0];
  const std::vector<FieldRef> read = FieldsRead(S::Trapezoidal, M::DepthGivenDischarge);
  ASSERT_EQ(inputs.rows.size(), read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(inputs.rows[i].caption, CaptionOf(read[i]).quantity);
    EXPECT_EQ(inputs.rows[i].unit, CaptionOf(read[i]).unit);
  }
  ASSERT_NE(RowOf(inputs, "Manning's n"), nullptr);
  EXPECT_EQ(RowOf(inputs, "Manning's n")->value, "0.025");
  EXPECT_EQ(inputs.lines, ReadingLines(sheet));

  const ReportPart& results = report.parts[1];
  EXPECT_EQ(results.intro, std::vector<std::string>{"Depth, given the discharge"});
  EXPECT_TRUE(results.lines.empty());
  const CurrentResults current = CurrentResultsOf(sheet, tracker);
  ASSERT_EQ(results.rows.size(), current.rows.size());
  EXPECT_EQ(results.rows[0].value, current.rows[0].value);

  // The details as the details window shows them: ten digits at most.
  const FlowDetails details = tracker.Details(sheet);
  const ReportPart& shown = report.parts[2];
  ASSERT_NE(RowOf(shown, "Froude number"), nullptr);
  EXPECT_EQ(RowOf(shown, "Froude number")->value,
            NumberText(*details.froude_number.value, NumberStyle::Shown));
  ASSERT_NE(RowOf(shown, "Search against the exact depth"), nullptr);
  EXPECT_EQ(RowOf(shown, "Diameter"), nullptr);  // a line of the pipe only
  EXPECT_EQ(shown.lines, details.notes);
  EXPECT_EQ(report.parts[3].lines, FormulaLines(S::Trapezoidal, M::DepthGivenDischarge));

  // A stop is told as a line after the calculation's name.
  sheet.SetText(kManningN, "0");
  const ReportContent stopped = ReportFromSheet(sheet, tracker, "2026-12-22");
  ASSERT_EQ(stopped.parts[1].lines.size(), 1u);
  EXPECT_EQ(stopped.parts[1].lines[0], CurrentResultsOf(sheet, tracker).stop_message);
  EXPECT_TRUE(stopped.parts[1].rows.empty());
}

TEST(ReportFromCase, GivesTheUnknownAsTheDetailsSolveIt) {
  FlowCase channel;
  channel.shape = S::Trapezoidal;
  channel.depth = 2;
  channel.width = 4;
  channel.side_slope = 2;
  channel.slope_percent = 0.5;
  channel.manning_n = 0.025;
  channel.velocity = 3;
  channel.discharge = 60;

  const struct {
    M mode;
    std::vector<std::string_view> captions;
    std::string_view unit;  // the unknown's
  } cases[] = {
      {M::VelocityAndDischarge, {"Velocity", "Discharge", "Area"}, "ft/s"},
      {M::DepthGivenVelocity, {"Depth", "Discharge", "Area"}, "ft"},
      {M::SlopeGivenDischarge, {"Channel slope", "Velocity", "Area"}, "%"},
      {M::ManningNGivenVelocity, {"Manning's n", "Discharge", "Area"}, ""},
  };
  for (const auto& c : cases) {
    FlowCase flow_case = channel;
    flow_case.mode = c.mode;
    SCOPED_TRACE(CalculationName(c.mode));
    const FlowDetails details = ComputeFlowDetails(flow_case);
    const ReportContent report = ReportFromCase(flow_case, details, "2026-01-02");
    EXPECT_EQ(report.calculation, CalculationName(c.mode));
    EXPECT_EQ(report.parts[1].intro, std::vector<std::string>{report.calculation});
    ASSERT_EQ(report.parts.size(), 4u);
    const ReportPart& results = PartOf(report, "Calculation and results");
    ASSERT_GE(results.rows.size(), c.captions.size());
    for (std::size_t i = 0; i < c.captions.size(); ++i)
      EXPECT_EQ(results.rows[i].caption, c.captions[i]);
    const Detail& unknown = c.mode == M::VelocityAndDischarge  ? details.velocity
                            : c.mode == M::DepthGivenVelocity  ? details.depth
                            : c.mode == M::SlopeGivenDischarge ? details.slope_percent
                                                               : details.manning_n;
    ASSERT_TRUE(unknown.value);
    EXPECT_EQ(results.rows[0].value, NumberText(*unknown.value, NumberStyle::Shown));
    EXPECT_EQ(results.rows[0].unit, c.unit);
    // The inputs are the case's given numbers, under the window's captions.
    const ReportPart& inputs = PartOf(report, "Section and inputs");
    ASSERT_NE(RowOf(inputs, "Side slope"), nullptr);
    EXPECT_EQ(RowOf(inputs, "Side slope")->value, "2");
    EXPECT_EQ(RowOf(inputs, "Depth") != nullptr, c.mode != M::DepthGivenVelocity);
  }
}

TEST(ReportFromCase, NamesThePipesDiameterAndTheParabolasDepthByWhatTheyAre) {
  FlowCase pipe;
  pipe.shape = S::Circular;
  pipe.mode = M::DepthGivenDischarge;
  pipe.width = 3;
  pipe.slope_percent = 0.5;
  pipe.manning_n = 0.013;
  pipe.discharge = 10;
  // Sized by the search: a result; given: an input.
  pipe.pipe_sizing = PipeSizing::DepthOfGreatestDischarge;
  ReportContent sized = ReportFromCase(pipe, ComputeFlowDetails(pipe), "2026-01-02");
  EXPECT_EQ(RowOf(sized.parts[0], "Diameter"), nullptr);
  ASSERT_NE(RowOf(sized.parts[1], "Diameter"), nullptr);
  EXPECT_EQ(RowOf(sized.parts[1], "Diameter")->unit, "ft");
  pipe.pipe_sizing = PipeSizing::DiameterGiven;
  ReportContent given = ReportFromCase(pipe, ComputeFlowDetails(pipe), "2026-01-02");
  ASSERT_NE(RowOf(given.parts[0], "Diameter"), nullptr);
  EXPECT_EQ(RowOf(given.parts[0], "Diameter")->value, "3");
  EXPECT_EQ(RowOf(given.parts[1], "Diameter"), nullptr);

  FlowCase parabola;
  parabola.shape = S::Parabolic;
  parabola.mode = M::DepthGivenDischarge;
  parabola.width = 6;
  parabola.parabola_depth = 1.5;
  parabola.slope_percent = 0.5;
  parabola.manning_n = 0.03;
  parabola.discharge = 20;
  const ReportContent report = ReportFromCase(parabola, ComputeFlowDetails(parabola), "x");
  ASSERT_NE(RowOf(report.parts[0], "Depth at the top width"), nullptr);
  EXPECT_EQ(RowOf(report.parts[0], "Depth at the top width")->value, "1.5");
  EXPECT_TRUE(HasLineWith(report.parts[3].lines, "ln("));
}

}  // namespace
}  // namespace calc
