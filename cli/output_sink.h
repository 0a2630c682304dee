#pragma once

#include <string>
#include <string_view>

// Where the reports go: standard output or the --output file, written through
// a buffer with write(2), so that a reader that goes away (the output piped
// into `head`) is seen as EPIPE and ends the program quietly.
namespace manning_flow {

// The reader of the output has closed it.
struct BrokenPipe {};

// Any other failure to write, in words.
struct WriteFailure {
  std::string message;
};

class OutputSink {
 public:
  // Writes to `fd`, which the sink does not close; `name` names it in a
  // WriteFailure.
  OutputSink(int fd, std::string name);
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // Both throw BrokenPipe or WriteFailure.
  void Write(std::string_view text);
  void Flush();

 private:
  int fd_;
  std::string name_;
  std::string buffer_;
};

}  // namespace manning_flow
