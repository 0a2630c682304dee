// Feeds --rating's range reader and the rating table arbitrary text and
// fails on: a crash or undefined behaviour (the sanitizers); a refused range
// without words or not in UTF-8; a range read that gives no rows, or more
// than a table holds; a table without one row a depth of the range, a depth
// off from + i step, past "to", or out of order, or a row that is not finite;
// JSON that does not parse, lacks its keys or has another number of rows, or
// whose depths and discharges are not the rows'; CSV without its header of
// keys or one cell a column; a text table without one line a row.
//
// Input: the range FROM:TO:STEP on the first line, then the case's option
// texts, one a line, in the order shape, width, side-slope, diameter,
// top-width, top-width-depth, points, slope, n, depth, velocity, discharge;
// "~" stands for an option not given.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "cli/case_options.h"
#include "cli/rating_output.h"
#include "cli/rating_range.h"
#include "hydraulics/rating.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/output_checks.h"

namespace {

using namespace manning_flow;
using fuzz::Digits;
using fuzz::Fail;

// Tables of more rows are read as ranges but not worked out: a table of the
// most rows takes seconds under the sanitizers.
constexpr std::size_t kMostRowsWorkedOut = 4000;
constexpr double kLargest = std::numeric_limits<double>::max();

std::string_view NextLine(std::string_view& input) {
  const std::size_t end = std::min(input.find('\n'), input.size());
  const std::string_view line = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return line;
}

void CheckRows(const calc::RatingRange& range, const std::vector<calc::RatingRow>& rows) {
  if (rows.size() != calc::RatingRowCount(range)) Fail("a rating without one row a depth", "");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const calc::RatingRow& row = rows[i];
    const double depth = range.from + static_cast<double>(i) * range.step;
    if (std::fabs(row.depth - depth) > 1e-9 * std::fmax(std::fabs(depth), range.step)) {
      Fail("a rating row off its depth", Digits(row.depth) + " for " + Digits(depth));
    }
    if (row.depth > range.to + 1e-9 * range.step)
      Fail("a rating row past \"to\"", Digits(row.depth));
    if (i > 0 && !(row.depth > rows[i - 1].depth))
      Fail("rating rows out of order", Digits(row.depth));
    // A discharge V A beyond the largest double is infinite in the table
    // (the details give it none, with its reason): only that may be.
    const bool discharge_overflows =
        std::isfinite(row.velocity) && std::fabs(row.velocity) * row.area > kLargest;
    for (double value : {row.area, row.wetted_perimeter, row.hydraulic_radius, row.top_width,
                         row.velocity, discharge_overflows ? 0.0 : row.discharge}) {
      if (!std::isfinite(value)) Fail("a rating row that is not finite", Digits(row.depth));
    }
  }
}

// A JSON cell holds the row's very number, or null where it has none that
// is finite.
bool Holds(const nlohmann::json& cell, double value) {
  if (!std::isfinite(value)) return cell.is_null();
  return cell.is_number() && cell.get<double>() == value;
}

// The JSON's depths and discharges read back as the rows' own.
void CheckJsonValues(const std::string& json, const std::vector<calc::RatingRow>& rows) {
  const auto parsed = nlohmann::json::parse(json);
  const auto& table = parsed.at("rating");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!Holds(table[i].at("depth"), rows[i].depth) ||
        !Holds(table[i].at("discharge"), rows[i].discharge)) {
      Fail("a rating's JSON row that is not the table's", std::to_string(i));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto read = ReadRatingRange(NextLine(input));
  if (const auto* error = std::get_if<RatingRangeError>(&read)) {
    if (error->message.empty()) Fail("a range refused without words", "");
    fuzz::CheckUtf8("a range's refusal", error->message);
    return 0;
  }
  const calc::RatingRange& range = std::get<calc::RatingRange>(read);
  const std::size_t count = calc::RatingRowCount(range);
  if (count == 0 || count > calc::kMostRatingRows) {
    Fail("a range read that gives no table", std::to_string(count) + " rows");
  }

  CaseTexts texts;
  for (std::size_t option = 0; option < kCaseOptionCount && !input.empty(); ++option) {
    const std::string_view record = NextLine(input);
    if (record != "~") texts[option] = std::string(record);
  }
  const auto flow_case = ReadCase(texts, OptionSpelling::CommandLine, CaseUse::Rating);
  if (!std::holds_alternative<calc::FlowCase>(flow_case) || count > kMostRowsWorkedOut) return 0;
  const calc::FlowCase& c = std::get<calc::FlowCase>(flow_case);
  const calc::RatingBasisOutcome basis = calc::RatingBasisOf(c, calc::ComputeFlowDetails(c));
  if (!basis.basis) {
    if (basis.reason.empty()) Fail("no rating and no reason", "");
    fuzz::CheckUtf8("a rating's reason", basis.reason);
    return 0;
  }
  const std::vector<calc::RatingRow> rows = calc::RatingTable(*basis.basis, range);
  CheckRows(range, rows);

  const std::string json = RatingJson(*basis.basis, range, rows);
  fuzz::CheckUtf8("a rating's JSON", json);
  fuzz::CheckRatingJson(json, rows.size());
  CheckJsonValues(json, rows);
  fuzz::CheckRatingCsv(calc::RatingCommaSeparated(*basis.basis, rows), rows.size());
  const std::string text = RatingTextTable(*basis.basis, rows, 6);
  fuzz::CheckUtf8("a rating's text", text);
  // A line of captions, one of units, one a row, then any note.
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) < rows.size() + 2) {
    Fail("a rating's text without one line a row", text);
  }
  return 0;
}
