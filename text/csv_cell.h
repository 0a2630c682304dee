#pragma once

#include <string>
#include <string_view>

namespace calc {

// One cell of an RFC 4180 file: quoted when it holds a comma, a quote, a line
// break or blanks at either end (which spreadsheets would otherwise drop),
// its quotes doubled. The details' clipboard and the command-line tool's CSV
// both write their cells with it.
std::string CsvCell(std::string_view text);

}  // namespace calc
