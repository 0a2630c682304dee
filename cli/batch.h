#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/case_options.h"
#include "cli/csv_reader.h"
#include "cli/output_sink.h"
#include "cli/report_formats.h"

// The batch: one case a row of a CSV file, under a header of option names.
namespace manning_flow {

// Why a file is refused as a whole: nothing is written for it.
struct BatchError {
  std::string message;
};

// A file read and its header checked, before anything is written.
struct Batch {
  std::vector<CaseOption> columns;
  std::vector<CsvRow> cases;  // the rows after the header
};

// Reads `text`, or says why the file is refused: an empty file, a header that
// is not option names each once, cells separated by ";", or text that is no
// CSV or no UTF-8, naming the row and column.
std::variant<Batch, BatchError> ReadBatch(std::string_view text);

// Writes the report of every case to `out`, in the order of the rows, the
// numbers of text to `digits` significant digits. A row that cannot be read
// or solved gets its reason in its notes and the others go on. Returns the
// exit status: 0 when every row is solved, 1 when any is not. Throws what
// `out` throws.
int WriteBatch(const Batch& batch, Format format, int digits, OutputSink& out);

}  // namespace manning_flow
