#include "cli/batch.h"

#include <iterator>
#include <optional>

#include "cli/user_text.h"

namespace manning_flow {
namespace {

std::string At(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

std::string OptionList() {
  std::string list;
  for (std::string_view name : kCaseOptionNames) {
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// The option of each column, or why the header is refused.
std::variant<std::vector<CaseOption>, BatchError> ReadHeader(const CsvRow& header) {
  std::vector<CaseOption> columns;
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string& cell = header.cells[i];
    const int column = static_cast<int>(i) + 1;
    if (cell.find(';') != std::string::npos) {
      return BatchError{At(header.number, column) +
                        ": the cells are separated by \";\", not \",\". Spreadsheets set to a "
                        "decimal comma save CSV files that way; save it with commas between "
                        "cells and points in numbers"};
    }
    const std::optional<CaseOption> option = CaseOptionNamed(cell);
    if (!option) {
      return BatchError{At(header.number, column) + ": " + QuoteUserText(cell) +
                        " is no option name; the headers are " + OptionList()};
    }
    for (std::size_t j = 0; j < columns.size(); ++j) {
      if (columns[j] == *option) {
        return BatchError{At(header.number, column) + ": " + QuoteUserText(cell) +
                          " is also the header of column " + std::to_string(j + 1)};
      }
    }
    columns.push_back(*option);
  }
  return columns;
}

CaseReport ReportRow(const CsvRow& row, const std::vector<CaseOption>& columns) {
  const std::string where = "row " + std::to_string(row.number) + ": ";
  if (row.cells.size() > columns.size()) {
    return ReportUnread(where + std::to_string(row.cells.size()) + " cells, more than the " +
                        std::to_string(columns.size()) + " of the header");
  }
  CaseTexts texts;
  // A short row leaves its last columns not given, like empty cells.
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    if (!row.cells[i].empty()) texts[static_cast<std::size_t>(columns[i])] = row.cells[i];
  }
  auto flow_case = ReadCase(texts, OptionSpelling::Column);
  if (auto* error = std::get_if<CaseError>(&flow_case)) {
    return ReportUnread(where + error->message);
  }
  return ReportCase(std::get<calc::FlowCase>(flow_case));
}

}  // namespace

std::variant<Batch, BatchError> ReadBatch(std::string_view text) {
  auto read = ReadCsv(text);
  if (auto* error = std::get_if<CsvError>(&read)) {
    return BatchError{At(error->row, error->column) + ": " + error->message};
  }
  auto& rows = std::get<std::vector<CsvRow>>(read);
  if (rows.empty()) {
    return BatchError{"the file is empty; its first row is a header of option names, such as " +
                      OptionList()};
  }
  auto header = ReadHeader(rows.front());
  if (auto* error = std::get_if<BatchError>(&header)) return std::move(*error);
  Batch batch{std::move(std::get<std::vector<CaseOption>>(header)), {}};
  batch.cases.assign(std::make_move_iterator(rows.begin() + 1),
                     std::make_move_iterator(rows.end()));
  return batch;
}

int WriteBatch(const Batch& batch, Format format, int digits, OutputSink& out) {
  int status = 0;
  if (format == Format::Csv) out.Write(CsvHeader());
  if (format == Format::Json) out.Write("[");
  bool first = true;
  for (const CsvRow& row : batch.cases) {
    const CaseReport report = ReportRow(row, batch.columns);
    if (!report.solved) status = 1;
    switch (format) {
      case Format::Csv:
        out.Write(CsvReport(report));
        break;
      case Format::Json:
        out.Write(first ? "\n  " : ",\n  ");
        out.Write(JsonReport(report, "  "));
        break;
      case Format::Text:
        out.Write(first ? "" : "\n");
        out.Write("Row " + std::to_string(row.number) + "\n");
        out.Write(TextReport(report, digits));
        break;
    }
    first = false;
  }
  if (format == Format::Json) out.Write(batch.cases.empty() ? "]\n" : "\n]\n");
  return status;
}

}  // namespace manning_flow
