#include "cli/output_sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace manning_flow {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

OutputSink::OutputSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
  buffer_.reserve(kBufferSize);
}

void OutputSink::Write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kBufferSize) Flush();
}

void OutputSink::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) throw BrokenPipe{};
      throw WriteFailure{"cannot write " + name_ + ": " + std::strerror(errno)};
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

}  // namespace manning_flow
