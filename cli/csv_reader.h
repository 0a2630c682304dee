#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reading the batch files: comma-separated values as spreadsheets write them
// (RFC 4180), with the habits of real files: a UTF-8 byte-order mark, CRLF or
// LF line ends, a last line with or without its end, and quoted fields that
// hold commas, quotes and line breaks.
namespace manning_flow {

struct CsvRow {
  int number = 0;  // the row of the file, counted from 1, as a spreadsheet shows it
  std::vector<std::string> cells;
};

// Where and why a file cannot be read; row and column count from 1.
struct CsvError {
  int row = 0;
  int column = 0;
  std::string message;
};

// The rows of a file. A row whose cells are all empty is left out, though
// its number is counted, so blank lines are no cases. A line break inside a
// quoted cell belongs to the cell and starts no row. Every cell must be valid
// UTF-8; a quote may only open a cell and close it, a doubled quote inside
// standing for one.
std::variant<std::vector<CsvRow>, CsvError> ReadCsv(std::string_view text);

}  // namespace manning_flow
