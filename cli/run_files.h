#pragma once

#include <optional>
#include <string>

// The file a run writes.
namespace manning_flow {

// The file descriptor the output goes to: standard output, or the --output
// file, opened (and emptied) when made. Throws UsageError, naming --output,
// for a file that cannot be opened.
class Destination {
 public:
  explicit Destination(const std::optional<std::string>& output);
  ~Destination();
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  int fd() const { return fd_; }
  // As a message names it: "standard output" or the quoted file name.
  const std::string& name() const { return name_; }

 private:
  int fd_;
  std::string name_ = "standard output";
};

}  // namespace manning_flow
