#include "calc/details_table.h"

#include "calc/csv_cell.h"
#include "calc/detail_text.h"
#include "calc/sheet_details.h"

namespace calc {
namespace {

std::string WithoutBreaks(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::vector<TableRow> DetailsTable(const CalculatorSheet& sheet, const FlowDetails& details) {
  std::vector<TableRow> rows;
  for (FieldRef field : FieldsRead(sheet.GetSelectedShape(), sheet.GetSelectedMode())) {
    const InputCaption caption = CaptionOf(field);
    rows.push_back({caption.quantity, NumberText(sheet.ReadNumber(field), NumberStyle::RoundTrip),
                    std::string(caption.unit)});
  }
  for (const DetailLine& line : DetailLines(details)) {
    if (!line.applies) continue;
    const bool value = HasValue(line);
    rows.push_back({std::string(line.caption), ValueText(line, NumberStyle::RoundTrip),
                    value ? std::string(line.unit) : std::string()});
  }
  if (details.comparison)
    rows.push_back({"Search against the exact depth", details.comparison->words, ""});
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
