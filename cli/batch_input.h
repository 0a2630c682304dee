#pragma once

#include <string>

#include "cli/csv_reader.h"

// The batch file of --csv, read a piece at a time as its rows are solved.
namespace manning_flow {

class BatchInput final : public ByteSource {
 public:
  // Opens `input`, or standard input for "-". Throws UsageError, naming
  // --csv, for a file that cannot be opened, or a folder.
  explicit BatchInput(const std::string& input);
  ~BatchInput() override;
  BatchInput(const BatchInput&) = delete;
  BatchInput& operator=(const BatchInput&) = delete;

  // Throws UsageError, naming --csv, when the file cannot be read.
  std::size_t Read(char* buffer, std::size_t size) override;

  // As a message names it: "standard input" or the quoted file name.
  const std::string& name() const { return name_; }
  // True for standard input, and for a FIFO, a socket or a terminal: a
  // stream whose writer may have stopped in the middle of a row, where a
  // regular file ends where it was saved.
  bool is_stream() const { return is_stream_; }

 private:
  int fd_;
  std::string name_ = "standard input";
  bool is_stream_ = true;
};

}  // namespace manning_flow
