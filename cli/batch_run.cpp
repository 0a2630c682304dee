#include <variant>

#include "cli/batch.h"
#include "cli/output_sink.h"
#include "cli/run_files.h"
#include "cli/runs.h"
#include "cli/usage_error.h"
#include "cli/user_text.h"

namespace manning_flow {

int RunBatch(const RunRequest& request) {
  const std::string& input = *request.batch;
  auto read = ReadBatch(ReadBatchInput(input));
  if (auto* error = std::get_if<BatchError>(&read)) {
    // A file refused as a whole writes nothing, not even an empty output.
    throw UsageError{(input == "-" ? std::string("standard input") : QuoteUserText(input)) + ": " +
                     error->message};
  }
  Destination destination(request.output);
  OutputSink sink(destination.file(), destination.label());
  const int status = WriteBatch(std::get<Batch>(read), request.format, request.digits, sink);
  sink.Flush();
  // Rows that were not solved are in the output with their notes: it is
  // kept whatever the status.
  destination.Commit();
  return status;
}

}  // namespace manning_flow
