#pragma once

#include <string>
#include <vector>

#include "calc/calculator_sheet.h"
#include "hydraulics/detail_text.h"
#include "hydraulics/flow_details.h"

// The flow details as a table of caption, value and unit, the form the
// clipboard carries them in.
namespace calc {

struct TableRow {
  std::string caption;
  std::string value;  // a number, a word, or the reason there is none
  std::string unit;
};

struct WindowFigure;  // report/report_content.h

// Every line of the details that applies to the shape, numbers in the style
// (an input as it was typed), words as a person reads them ("no"), the
// reason where there is none (then without a unit), and the comparison with
// the window's search where there is one.
std::vector<TableRow> DetailRows(const FlowDetails& details, NumberStyle style);

// The inputs as typed, or as read where they were no plain number, the
// detail rows with their exact results, the window's figures beside them
// ("Depth (window)", "Depth (exact)", "Depth (window − exact)"), the notes and
// how each input was read. Numbers are written to round trip. Where there is
// no answer the values are the reasons.
std::vector<TableRow> DetailsTable(const CalculatorSheet& sheet,
                                   const std::vector<WindowFigure>& figures,
                                   const FlowDetails& details);

// One "caption<TAB>value<TAB>unit" line a row, each ending in a line feed:
// pasted into a spreadsheet, every part lands in a cell of its own. Tabs and
// line breaks inside a part become blanks.
std::string TabSeparated(const std::vector<TableRow>& rows);

// RFC 4180: a header row "Quantity,Value,Unit", then a record a row, every
// record ending in CRLF; a field holding a comma, a quote or a line break is
// quoted, its quotes doubled.
std::string CommaSeparated(const std::vector<TableRow>& rows);

}  // namespace calc
