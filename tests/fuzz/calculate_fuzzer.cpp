// Runs Calculate on a sheet built from arbitrary bytes and fails on anything
// a user could never be allowed to see: a crash or undefined behaviour (the
// sanitizers), a stop without words, a result text that is not one number
// with one sign place, an area, wetted perimeter or hydraulic radius off the
// shape's formulas, results that do not satisfy Manning's equation, a depth
// found away from the exact normal depth of the flow details, a search that
// does not stop when its trial budget is one short or that stops without
// giving back the texts it tried, a second Calculate that shows something
// else, or flow details with a line that has neither a finite value nor a
// reason.
//
// Input: byte 0 picks the shape and byte 1 the calculation (as the digits
// '0' to '5' and '0' to '6' read in a text seed), an optional newline, then
// one record per field separated by newlines, in the order Text1(0..6),
// txtDepth(0..5), txtWidth(0..5), Text2(0..5), txtX(1..7), txtY(1..7). A
// record "~" keeps the field's start text; fields after the last record keep
// theirs too.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calculations.h"
#include "calc/depth_search.h"
#include "calc/sheet_details.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/manning_constants.h"
#include "tests/fuzz/depth_check.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/rounding_bound.h"
#include "tests/fuzz/section_check.h"
#include "text/number_text.h"

namespace {

using calc::FieldRef;
using fuzz::Bounded;
using fuzz::Digits;
using fuzz::Fail;

std::vector<FieldRef> FieldsInRecordOrder() {
  std::vector<FieldRef> fields;
  for (calc::FieldArray array : calc::kFieldArrays) {
    const auto range = calc::IndexRangeOf(array);
    for (int i = range.first; i <= range.last; ++i) fields.push_back({array, i});
  }
  return fields;
}

const std::vector<FieldRef>& AllFields() {
  static const std::vector<FieldRef> fields = FieldsInRecordOrder();
  return fields;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A result text is one sign place (a blank, or a minus), a digit, and the
// rest of one finite number: nothing after it, and no second sign before it.
bool IsNumberText(const std::string& text) {
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-') || !IsDigit(text[1])) return false;
  double value = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && std::isfinite(value);
}

struct SheetTexts {
  std::vector<std::string> texts;
  std::vector<calc::FieldState> states;

  explicit SheetTexts(const calc::CalculatorSheet& sheet) {
    for (const FieldRef field : AllFields()) {
      texts.push_back(sheet.Text(field));
      states.push_back(sheet.State(field));
    }
  }
  friend bool operator==(const SheetTexts&, const SheetTexts&) = default;
};

// A field's number as the last Calculate used it: a given one as the sheet
// reads it, rounded to single precision; a result as its text shows it.
Bounded FieldValue(const calc::CalculatorSheet& sheet, FieldRef field) {
  const double number = sheet.ReadNumber(field);
  if (sheet.State(field) == calc::FieldState::Result) return Bounded::Shown(number);
  return Bounded::Exact(static_cast<float>(number));
}

// The slope as a fraction; its field shows it in percent.
Bounded SlopeValue(const calc::CalculatorSheet& sheet) {
  const double percent = sheet.ReadNumber(calc::kSlope);
  if (sheet.State(calc::kSlope) == calc::FieldState::Result) {
    return Bounded::Shown(percent) / Bounded::Exact(100);
  }
  return Bounded::Exact(static_cast<float>(percent / 100.0));
}

// After a direct calculation the values on the window satisfy Manning's
// equation, signs and all: what was solved for (V, S or n) against the
// equation solved for it from the others, V = (1.49 / n) R^(2/3) sqrt(S),
// S = (n V / (1.49 R^(2/3)))^2 or n = 1.49 R^(2/3) sqrt(S) / V, and Q = V A,
// each within the rounding of the values it is made of.
void CheckManningHolds(const calc::CalculatorSheet& sheet, calc::Unknown unknown) {
  const Bounded radius_term =
      Pow(Bounded::Shown(sheet.ReadNumber(calc::kHydraulicRadiusField)), calc::kRadiusExponent);
  const Bounded area = Bounded::Shown(sheet.ReadNumber(calc::kAreaField));
  const Bounded n = FieldValue(sheet, calc::kManningN);
  const Bounded velocity = FieldValue(sheet, calc::kVelocity);
  const Bounded discharge = FieldValue(sheet, calc::kDischarge);
  const Bounded slope = SlopeValue(sheet);
  const Bounded manning = Bounded::Exact(calc::kManning);
  Bounded solved;
  Bounded equation;
  switch (unknown) {
    case calc::Unknown::Velocity:
      solved = velocity;
      equation = manning / n * radius_term * Sqrt(slope);
      break;
    case calc::Unknown::Slope: {
      solved = slope;
      const Bounded root = n * velocity / (manning * radius_term);
      equation = root * root;
      break;
    }
    case calc::Unknown::ManningN:
      solved = n;
      equation = manning * radius_term * Sqrt(slope) / velocity;
      break;
    case calc::Unknown::Depth:
      return;
  }
  equation = fuzz::Stored(equation);
  if (!Agrees(solved, equation)) {
    Fail("the results do not satisfy Manning's equation",
         "solved " + Digits(solved.value) + ", the equation gives " + Digits(equation.value) +
             " +- " + Digits(equation.error));
  }
  const Bounded flow = fuzz::Stored(velocity * area);
  if (!Agrees(discharge, flow)) {
    Fail("the discharge is not velocity times area", "Q " + sheet.Text(calc::kDischarge) +
                                                         " against " + Digits(flow.value) + " +- " +
                                                         Digits(flow.error));
  }
}

// A search that made N trials, given a budget of N - 1, makes the same
// trials, stops for its budget, and gives back the depth and width texts it
// started with.
void CheckTrialBudget(const calc::CalculatorSheet& before, const calc::CalculationOutcome& found,
                      calc::ChannelShape shape) {
  if (found.trials() == 0) return;
  calc::CalculatorSheet sheet = before;
  const calc::CalculationOutcome short_of =
      calc::Calculate(sheet, {.trial_budget = found.trials() - 1});
  if (short_of.ok || short_of.reason != calc::StopReason::TrialBudgetSpent ||
      short_of.trials() != found.trials() - 1) {
    Fail("a search one trial short of its budget did not stop for it",
         std::to_string(found.trials()) + " trials, then " + std::to_string(short_of.trials()) +
             ": " + short_of.message);
  }
  for (const FieldRef field : {calc::txtDepth(shape), calc::txtWidth(shape)}) {
    if (sheet.Text(field) != before.Text(field)) {
      Fail("a search that spent its budget left a trial text", sheet.Text(field));
    }
  }
}

void CheckResultTexts(const calc::CalculatorSheet& sheet) {
  for (const FieldRef field : AllFields()) {
    if (sheet.State(field) != calc::FieldState::Result) continue;
    if (!IsNumberText(sheet.Text(field))) {
      Fail("a result that is not a number", calc::FieldName(field) + " = " + sheet.Text(field));
    }
  }
}

// The details of the sheet as the window shows them after this Calculate.
void CheckDetails(const calc::CalculatorSheet& sheet, const calc::CalculationOutcome& outcome) {
  calc::DetailsTracker tracker;
  tracker.Calculated(sheet, outcome);
  const calc::FlowDetails details = tracker.Details(sheet);
  for (const calc::DetailLine& line : calc::DetailLines(details)) {
    if (!line.applies) continue;
    if (line.number && !std::isfinite(*line.number)) {
      Fail("a detail that is not a finite number", std::string(line.key));
    }
    if (!line.number && !line.text && line.reason.empty()) {
      Fail("a detail with neither a value nor a reason", std::string(line.key));
    }
  }
  for (const std::string& note : details.notes) {
    if (note.empty()) Fail("an empty note of the details", "");
  }
  calc::ReadingLines(sheet);
}

// The depth of the section the sheet computed last: the depth typed, or the
// last trial of a search as its field showed it, 7 digits read back.
float SectionDepth(const calc::CalculatorSheet& sheet, const calc::CalculationOutcome& outcome,
                   FieldRef depth_field) {
  if (!outcome.search) return static_cast<float>(sheet.ReadNumber(depth_field));
  return static_cast<float>(
      calc::ParseNumber(calc::FormatSingle(outcome.search->last_trial_depth)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;

  calc::CalculatorSheet sheet;
  const auto shape =
      static_cast<calc::ChannelShape>(static_cast<std::uint8_t>(data[0] - '0') % calc::kShapeCount);
  const auto mode = static_cast<calc::CalculationMode>(static_cast<std::uint8_t>(data[1] - '0') %
                                                       calc::kModeCount);
  sheet.SelectShape(shape);
  sheet.SelectMode(mode);

  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
  for (const FieldRef field : AllFields()) {
    if (rest.empty()) break;
    const std::size_t end = rest.find('\n');
    const std::string_view record = rest.substr(0, end);
    if (record != "~") sheet.SetText(field, std::string(record));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const calc::CalculationFields& calculation = calc::FieldsOf(mode);
  const FieldRef depth = calc::txtDepth(shape);
  const FieldRef width = calc::txtWidth(shape);
  const calc::CalculatorSheet before = sheet;
  const calc::FlowCase flow_case = calc::CaseFromSheet(sheet);

  const calc::CalculationOutcome outcome = calc::Calculate(sheet);
  CheckResultTexts(sheet);
  CheckDetails(sheet, outcome);

  if (!outcome.ok) {
    if (outcome.message.empty()) Fail("a stop without a message", "");
    if (outcome.reason == calc::StopReason::NoDepthGivenTooLarge ||
        outcome.reason == calc::StopReason::NoDepthGivenTooSmall ||
        outcome.reason == calc::StopReason::TrialBudgetSpent) {
      if (sheet.Text(depth) != before.Text(depth) || sheet.Text(width) != before.Text(width)) {
        Fail("a search without a depth left its trial texts",
             sheet.Text(depth) + " / " + sheet.Text(width));
      }
    }
  } else {
    fuzz::CheckSectionResults(sheet, shape, SectionDepth(sheet, outcome, depth));
    if (calculation.FindsDepth()) {
      fuzz::CheckFoundDepth(flow_case, *outcome.search, sheet.ReadNumber(depth));
      CheckTrialBudget(before, outcome, shape);
    } else {
      CheckManningHolds(sheet, calculation.unknown);
    }
  }

  // Nothing a direct calculation reads is a field it writes, and a depth
  // search writes its trials before it reads them, so the same sheet gives
  // the same texts again; only the parabola's search fixes its shape from
  // the depth and width it has just rewritten.
  const bool repeatable = !(calculation.FindsDepth() && shape == calc::ChannelShape::Parabolic);
  if (repeatable) {
    const SheetTexts first(sheet);
    const calc::CalculationOutcome again = calc::Calculate(sheet);
    if (!(SheetTexts(sheet) == first) || again.ok != outcome.ok ||
        again.message != outcome.message) {
      Fail("a second Calculate showed something else", outcome.message + " / " + again.message);
    }
  }
  return 0;
}
