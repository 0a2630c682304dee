#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/output_file.h"

// Where the reports go: standard output or the --output file, written
// through a buffer into a files::OutputFile, so that a reader that goes away
// (the output piped into `head`) is seen as EPIPE and ends the program
// quietly.
namespace manning_flow {

// The reader of the output has closed it.
struct BrokenPipe {};

// Any other failure to write, in words.
struct WriteFailure {
  std::string message;
};

class OutputSink {
 public:
  // Writes into `file`, which the sink neither commits nor outlives; a
  // WriteFailure's message starts with `label` ("--output"), if any.
  OutputSink(files::OutputFile& file, std::string label);
  // Writes to `fd` as a stream, which the sink does not close; `name`
  // names it in a WriteFailure.
  OutputSink(int fd, std::string name);
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // Both throw BrokenPipe or WriteFailure.
  void Write(std::string_view text);
  void Flush();

 private:
  std::optional<files::OutputFile> stream_;  // the file of an fd given
  files::OutputFile& file_;
  std::string label_;
  std::string buffer_;
};

}  // namespace manning_flow
