#pragma once

#include <string>
#include <string_view>

#include "cli/case_report.h"
#include "cli/number_digits.h"

// The three ways a report is written. Numbers of JSON and CSV are the
// shortest texts that read back exactly, those of text have the digits asked
// for; nothing depends on the locale.
namespace manning_flow {

enum class Format { Text, Json, Csv };

// "caption  value unit" lines of the values that apply, numbers to `digits`
// significant digits but for the inputs, which read as their options were
// typed, words as a person reads them ("no"), then the notes, numbered; a value that does not exist
// reads "none [k]", k the number of its reason among the notes.
std::string TextReport(const CaseReport& report, int digits = kDefaultDigits);

// One JSON object, a key a line: every key, null where there is no value (the
// pipe's keys of an open channel too), then "notes", an array of texts. Its
// lines after the first start with `indent`; it ends at its closing brace.
std::string JsonReport(const CaseReport& report, std::string_view indent = {});

// The CSV header, every key then "notes", and one row: empty cells where
// there is no value, the notes joined by "; " in the last cell. Both end in
// CRLF, as RFC 4180 has it.
std::string CsvHeader();
std::string CsvReport(const CaseReport& report);

// `text` as a JSON string, in quotes.
std::string JsonString(std::string_view text);

}  // namespace manning_flow
