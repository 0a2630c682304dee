#include "report/details_table.h"

#include "calc/sheet_details.h"
#include "report/report_content.h"
#include "text/csv_cell.h"

namespace calc {
namespace {

std::string WithoutBreaks(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::vector<TableRow> DetailRows(const FlowDetails& details, NumberStyle style) {
  std::vector<TableRow> rows;
  for (const DetailLine& line : DetailLines(details)) {
    if (!line.applies) continue;
    const bool value = HasValue(line);
    rows.push_back({std::string(line.caption), ValueText(line, style),
                    value ? std::string(line.unit) : std::string()});
  }
  if (details.comparison)
    rows.push_back({"Search against the exact depth", details.comparison->words, ""});
  return rows;
}

std::vector<TableRow> DetailsTable(const CalculatorSheet& sheet,
                                   const std::vector<WindowFigure>& figures,
                                   const FlowDetails& details) {
  std::vector<TableRow> rows;
  // The inputs as typed: their texts read back as their numbers.
  for (TableRow& row : InputRows(CaseFromSheet(sheet), TypedInputsOf(sheet)))
    rows.push_back(std::move(row));
  for (TableRow& row : DetailRows(details, NumberStyle::RoundTrip)) rows.push_back(std::move(row));
  const auto number = [](const std::optional<double>& value) {
    return value ? NumberText(*value, NumberStyle::RoundTrip) : std::string();
  };
  for (const WindowFigure& figure : figures) {
    rows.push_back({figure.caption + " (window)", figure.window_text, figure.unit});
    rows.push_back({figure.caption + " (exact)", number(figure.exact), figure.unit});
    rows.push_back({figure.caption + " (window − exact)", number(figure.difference), figure.unit});
  }
  for (const std::string& note : details.notes) rows.push_back({"Note", note, ""});
  for (const std::string& reading : ReadingLines(sheet))
    rows.push_back({"Input read", reading, ""});
  return rows;
}

std::string TabSeparated(const std::vector<TableRow>& rows) {
  std::string text;
  for (const TableRow& row : rows) {
    text += WithoutBreaks(row.caption) + '\t' + WithoutBreaks(row.value) + '\t' +
            WithoutBreaks(row.unit) + '\n';
  }
  return text;
}

std::string CommaSeparated(const std::vector<TableRow>& rows) {
  std::string text = "Quantity,Value,Unit\r\n";
  for (const TableRow& row : rows) {
    text += CsvCell(row.caption) + ',' + CsvCell(row.value) + ',' + CsvCell(row.unit) + "\r\n";
  }
  return text;
}

}  // namespace calc
