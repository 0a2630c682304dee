#include "cli/output_sink.h"

#include <cerrno>
#include <optional>

#include "cli/run_files.h"

namespace manning_flow {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

OutputSink::OutputSink(files::OutputFile& file, std::string label)
    : file_(file), label_(std::move(label)) {
  buffer_.reserve(kBufferSize);
}

OutputSink::OutputSink(int fd, std::string name)
    : stream_(files::OutputFile::Stream(fd, std::move(name))), file_(*stream_) {
  buffer_.reserve(kBufferSize);
}

void OutputSink::Write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kBufferSize) Flush();
}

void OutputSink::Flush() {
  const std::optional<files::FileError> error = file_.Write(buffer_);
  buffer_.clear();
  if (!error) return;
  if (error->error_number == EPIPE) throw BrokenPipe{};
  throw WriteFailure{(label_.empty() ? "" : label_ + ": ") + error->Words(NameOfFile)};
}

}  // namespace manning_flow
