// Runs Calculate on a sheet built from arbitrary bytes and fails on anything
// a user could never be allowed to see: a crash or undefined behaviour (the
// sanitizers), a stop without words, a result text that is not one number
// with one sign place, results that do not satisfy Manning's equation, a
// depth at or below zero shown as found, a search that stops without giving
// back the texts it tried, a second Calculate that shows something else, or
// flow details with a line that has neither a finite value nor a reason.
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
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calculations.h"
#include "calc/depth_search.h"
#include "calc/sheet_details.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/manning_constants.h"

namespace {

using calc::FieldRef;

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

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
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

// Below this a single-precision number loses digits to underflow, and its
// text no longer tells the value the calculation used.
constexpr double kTiny = 1e-30;

bool Ordinary(double value) { return value == 0 || std::fabs(value) >= kTiny; }

// Two magnitudes that agree to a few roundings of 7 significant digits, each
// shown text being exact to 5e-7 of its value.
bool AgreeToShownDigits(double a, double b) {
  constexpr double kTolerance = 1e-5;
  if (std::fabs(a) < kTiny || std::fabs(b) < kTiny) return true;
  return std::fabs(a - b) <= kTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

// After a direct calculation the texts on the window satisfy Manning's
// equation, whatever was solved for: |V| = (1.49 / |n|) R^(2/3) sqrt(S), with
// S the slope field in percent, and Q = V A.
void CheckManningHolds(const calc::CalculatorSheet& sheet) {
  const double radius = sheet.ReadNumber(calc::kHydraulicRadiusField);
  const double slope = sheet.ReadNumber(calc::kSlope) / 100.0;
  const double n = std::fabs(sheet.ReadNumber(calc::kManningN));
  const double velocity = std::fabs(sheet.ReadNumber(calc::kVelocity));
  const double area = sheet.ReadNumber(calc::kAreaField);
  const double discharge = std::fabs(sheet.ReadNumber(calc::kDischarge));
  if (!(radius > 0) || !(slope >= 0) || !(n > 0)) return;
  for (const double value : {radius, slope, n, velocity, area, discharge}) {
    if (!Ordinary(value)) return;
  }
  const double manning =
      calc::kManning / n * std::pow(radius, calc::kRadiusExponent) * std::sqrt(slope);
  if (!AgreeToShownDigits(velocity, manning)) {
    Fail("the results do not satisfy Manning's equation",
         "V " + std::to_string(velocity) + " against " + std::to_string(manning));
  }
  if (!AgreeToShownDigits(discharge, velocity * std::fabs(area))) {
    Fail("the discharge is not velocity times area",
         "Q " + std::to_string(discharge) + " against " + std::to_string(velocity * area));
  }
}

// A depth is found where the last trial satisfies Manning's equation within
// the tolerance, or where the step was halved below the smallest next to a
// change of sign; never beyond the trial budget.
void CheckFoundDepth(const calc::CalculationOutcome& outcome) {
  if (!outcome.search) Fail("a depth search without its account", "");
  const calc::DepthSearchResult& search = *outcome.search;
  if (search.trials > calc::kMaxDepthTrials) {
    Fail("more trials than the budget", std::to_string(search.trials));
  }
  if (search.ending != calc::SearchEnding::Found) Fail("a depth shown but not found", "");
  if (!(std::fabs(search.last_residual) <= calc::kNormalTolerance) &&
      !(search.last_step < calc::kSmallestStep)) {
    Fail("a depth found away from Manning's equation",
         "residual " + std::to_string(search.last_residual) + ", step " +
             std::to_string(search.last_step));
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

}  // namespace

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
  const std::string depth_before = sheet.Text(depth);
  const std::string width_before = sheet.Text(width);

  const calc::CalculationOutcome outcome = calc::Calculate(sheet);
  CheckResultTexts(sheet);
  CheckDetails(sheet, outcome);

  if (!outcome.ok) {
    if (outcome.message.empty()) Fail("a stop without a message", "");
    if (outcome.reason == calc::StopReason::NoDepthGivenTooLarge ||
        outcome.reason == calc::StopReason::NoDepthGivenTooSmall ||
        outcome.reason == calc::StopReason::TrialBudgetSpent) {
      if (sheet.Text(depth) != depth_before || sheet.Text(width) != width_before) {
        Fail("a search without a depth left its trial texts",
             sheet.Text(depth) + " / " + sheet.Text(width));
      }
    }
  } else if (calculation.FindsDepth()) {
    if (!(sheet.ReadNumber(depth) > 0)) {
      Fail("a depth at or below zero shown as found", sheet.Text(depth));
    }
    CheckFoundDepth(outcome);
  } else {
    CheckManningHolds(sheet);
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
