#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "cli/case_options.h"
#include "hydraulics/shape_catalogue.h"

// The options of manning-flow, one row each: its name, the name of its value
// and its help text. The command line is read by this table and --help is
// written from it, so no option can be missing from either.
namespace manning_flow {

struct OptionRow {
  std::string_view name;        // without "--"
  std::string_view value_name;  // "FT"; empty for a flag, which takes no value
  std::string_view help;
};

// The options that describe a case, in the order of CaseOption. Every value
// is taken as a text and read by the tool's own strict number reading:
// CLI11's numbers would take "nan", "0x10" and "1e400", and follow the C
// locale.
inline constexpr std::array<OptionRow, kCaseOptionCount> kCaseOptionRows = {{
    {"shape", "rectangular|triangular|trapezoidal|circular|parabolic|irregular",
     "The section's shape"},
    {"width", "FT", "Bottom width (rectangular, trapezoidal)"},
    {"side-slope", "H/V", "Side slope, horizontal per vertical (triangular, trapezoidal)"},
    {"diameter", "FT", "Pipe diameter (circular)"},
    {"top-width", "FT", "Top width of the parabola (parabolic)"},
    {"top-width-depth", "FT", "The depth at which the top width is --top-width (default: --depth)"},
    {"points", "\"X,Y ...\"", "Seven surveyed points, left bank to right bank (irregular)"},
    {"slope", "%", "Channel slope, in percent"},
    {"n", "N", "Manning's n"},
    {"depth", "FT", "Flow depth (irregular: above the lowest point)"},
    {"velocity", "FT/S", "Mean velocity"},
    {"discharge", "CU FT/S", "Discharge"},
}};

// The options that say what to write and where, in the order of --help.
enum class RunOption { Format, Json, Digits, Output, Rating, Report, Csv };
inline constexpr std::size_t kRunOptionCount = 7;

inline constexpr std::array<OptionRow, kRunOptionCount> kRunOptionRows = {{
    {"format", "text|json|csv", "Output format (default: text; csv for --csv)"},
    {"json", "", "Short for --format json"},
    {"digits", "N", "Significant digits of the numbers in text (1 to 17; default: 6)"},
    {"output", "FILE", "Write to FILE instead of standard output"},
    {"rating", "FROM:TO:STEP",
     "The rating table at depths FROM to TO by STEP (ft); CSV: a header of keys"},
    {"report", "FILE.pdf", "Also write the report of the case to FILE.pdf"},
    {"csv", "FILE|-", "Solve one case a row of FILE, or of standard input for -"},
}};

namespace option_table_detail {

// A batch file's header names the same options as the command line.
constexpr bool NamesCaseOptions() {
  for (std::size_t i = 0; i < kCaseOptionCount; ++i) {
    if (kCaseOptionRows[i].name != kCaseOptionNames[i]) return false;
  }
  return true;
}
static_assert(NamesCaseOptions());

// Each run option's row is at its place in RunOption.
constexpr bool RunRowsInOrder() {
  constexpr std::pair<RunOption, std::string_view> kNames[] = {
      {RunOption::Format, "format"}, {RunOption::Json, "json"},     {RunOption::Digits, "digits"},
      {RunOption::Output, "output"}, {RunOption::Rating, "rating"}, {RunOption::Report, "report"},
      {RunOption::Csv, "csv"},
  };
  for (const auto& [option, name] : kNames) {
    if (kRunOptionRows[static_cast<std::size_t>(option)].name != name) return false;
  }
  return std::size(kNames) == kRunOptionCount;
}
static_assert(RunRowsInOrder());

// --shape's value lists every shape of the catalogue, in its order.
constexpr bool ListsEveryShape(std::string_view list) {
  for (const calc::ShapeFacts& facts : calc::kAllShapes) {
    const std::size_t bar = list.find('|');
    if (list.substr(0, bar) != facts.name) return false;
    list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
  }
  return list.empty();
}
static_assert(
    ListsEveryShape(kCaseOptionRows[static_cast<std::size_t>(CaseOption::Shape)].value_name));

}  // namespace option_table_detail

// What a command line gave: each option's text as typed, none for an option
// not given ("" for a flag given).
struct GivenOptions {
  CaseTexts cases;
  std::array<std::optional<std::string>, kRunOptionCount> runs;

  bool Given(RunOption option) const { return runs[static_cast<std::size_t>(option)].has_value(); }
  // The text of an option given.
  const std::string& Text(RunOption option) const {
    return *runs[static_cast<std::size_t>(option)];
  }
};

// The options of `argv`, or the exit status of a run that ends with what it
// has written already (--help, --version). Throws UsageError for an option
// that does not exist, one given twice or without its value, or a stray
// argument.
std::variant<GivenOptions, int> ParseCommandLine(int argc, char** argv);

}  // namespace manning_flow
