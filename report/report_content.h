#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator_sheet.h"
#include "calc/sheet_details.h"
#include "hydraulics/flow_details.h"
#include "report/details_table.h"

// What a report of one case says, as text: the section and its inputs, the
// calculation and its results, the flow details and the formulas. The window
// and manning-flow build it; the drawing library lays it out on pages.
namespace calc {

// The names of the calculations as reports and manning-flow write them:
// "Depth, given the discharge". A shape's is FactsOf(shape).title.
std::string_view CalculationName(CalculationMode mode);

struct ReportPart {
  std::string heading;             // "Section and inputs"
  std::vector<TableRow> rows;      // caption, value, unit
  std::vector<std::string> lines;  // notes, readings, formulas: a paragraph a line
  // Lines that come before the rows: the calculation's name.
  std::vector<std::string> intro = {};
};

struct ReportContent {
  std::string title;        // "Uniform Flow by Manning's Equation"
  std::string date;         // ISO 8601, "2026-12-22"
  std::string shape;        // "Trapezoidal channel"
  std::string calculation;  // "Depth, given the discharge"
  // In order: the section and its inputs, the calculation and its results,
  // the flow details, the formulas.
  std::vector<ReportPart> parts;
};

// The window's results as they stand for what it holds now: its own result
// fields while the Given fields are unchanged since the last Calculate,
// otherwise those of the sheet's Calculate run on a copy of the sheet, which
// gives the same digits. Where that Calculate stopped there are no rows, since
// the fields may still hold an earlier calculation's results, only its message.
struct CurrentResults {
  std::vector<TableRow> rows;  // each result field: caption, text, unit
  std::string stop_message;    // where that Calculate stopped; empty otherwise
  bool from_window = false;    // the window's own fields, not a copy's
};
CurrentResults CurrentResultsOf(const CalculatorSheet& sheet, const DetailsTracker& tracker);

// The formulas the calculation uses on the shape, one a line in plain text:
// Manning's equation, the section's area, wetted perimeter and top width
// (the parabola's exact arc length; the trapezoid's one side slope), and how
// the unknown is found.
std::vector<std::string> FormulaLines(ChannelShape shape, CalculationMode mode);

// The report of what the window holds.
ReportContent ReportFromSheet(const CalculatorSheet& sheet, const DetailsTracker& tracker,
                              std::string date);
// The report of a case given on manning-flow's command line: its results are
// the unknown as the details solve it.
ReportContent ReportFromCase(const FlowCase& flow_case, const FlowDetails& details,
                             std::string date);

}  // namespace calc
