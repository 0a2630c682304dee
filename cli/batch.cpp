#include "cli/batch.h"

#include <optional>

#include "cli/command_line.h"
#include "cli/user_text.h"

namespace manning_flow {
namespace {

std::string At(RowNumber row, RowNumber column) {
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
    const RowNumber column = static_cast<RowNumber>(i) + 1;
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

// Writes the report of each row of a batch, between the opening and the
// closing of the format's list.
class ReportWriter {
 public:
  ReportWriter(const BatchStyle& style, OutputSink& out) : style_(style), out_(out) {
    if (style_.format == Format::Csv) out_.Write(CsvHeader());
    if (style_.format == Format::Json) out_.Write("[");
  }

  void Write(RowNumber row, const CaseReport& report) {
    switch (style_.format) {
      case Format::Csv:
        out_.Write(CsvReport(report));
        break;
      case Format::Json:
        out_.Write(first_ ? "\n  " : ",\n  ");
        out_.Write(JsonReport(report, "  "));
        break;
      case Format::Text:
        out_.Write(first_ ? "" : "\n");
        out_.Write("Row " + std::to_string(row) + "\n");
        out_.Write(TextReport(report, style_.digits));
        break;
    }
    first_ = false;
  }

  void Close() {
    if (style_.format == Format::Json) out_.Write(first_ ? "]\n" : "\n]\n");
    out_.Flush();
  }

 private:
  const BatchStyle& style_;
  OutputSink& out_;
  bool first_ = true;
};

}  // namespace

std::variant<std::vector<CaseOption>, BatchError> ReadBatchHeader(CsvReader& reader) {
  CsvRead read = reader.Next();
  if (auto* error = std::get_if<CsvError>(&read)) {
    return BatchError{At(error->row, error->column) + ": " + error->message};
  }
  if (std::holds_alternative<CsvEnd>(read)) {
    return BatchError{"the file is empty; its first row is a header of option names, such as " +
                      OptionList()};
  }
  return ReadHeader(std::get<CsvRow>(read));
}

int WriteBatch(CsvReader& reader, const std::vector<CaseOption>& columns, const BatchStyle& style,
               OutputSink& out) {
  int status = kExitSolved;
  try {
    ReportWriter writer(style, out);
    for (CsvRead read = reader.Next(); !std::holds_alternative<CsvEnd>(read);
         read = reader.Next()) {
      CaseReport report;
      RowNumber number = 0;
      bool line_ended = true;
      if (auto* row = std::get_if<CsvRow>(&read)) {
        report = ReportRow(*row, columns);
        number = row->number;
        line_ended = row->line_ended;
      } else {
        const CsvError& error = std::get<CsvError>(read);
        report = ReportUnread(At(error.row, error.column) + ": " + error.message);
        number = error.row;
        line_ended = error.line_ended;
      }
      if (!line_ended && style.note_unended_row) report.notes.emplace_back(kUnendedRowNote);
      if (!report.solved) status = kExitNotSolved;
      writer.Write(number, report);
    }
    writer.Close();
  } catch (const BrokenPipe&) {
    // As a pipeline expects: the reader stopped early, and the rows read
    // until then keep their status.
  }
  return status;
}

}  // namespace manning_flow
