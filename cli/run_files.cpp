#include "cli/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <variant>

#include "cli/output_sink.h"
#include "cli/usage_error.h"
#include "cli/user_text.h"

namespace manning_flow {
namespace {

std::string ReadAll(int fd, const std::string& name) {
  std::string text;
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw UsageError{"--csv: cannot read " + name + ": " + std::strerror(errno)};
    }
    if (got == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string ReadBatchInput(const std::string& input) {
  if (input == "-") return ReadAll(STDIN_FILENO, "standard input");
  const int fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw UsageError{"--csv: cannot open " + QuoteUserText(input) + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw UsageError{"--csv: " + QuoteUserText(input) + " is a folder"};
  }
  try {
    std::string text = ReadAll(fd, QuoteUserText(input));
    ::close(fd);
    return text;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

std::string NameOfFile(const std::string& path) {
  return path == "-" ? "standard output" : QuoteUserText(path);
}

namespace {

files::OutputFile Opened(const std::optional<std::string>& path, const std::string& option) {
  if (!path || *path == "-") return files::OutputFile::StandardOutput();
  std::variant<files::OutputFile, files::FileError> opened = files::OutputFile::Open(*path);
  if (const auto* error = std::get_if<files::FileError>(&opened)) {
    throw UsageError{option + ": " + error->Words(NameOfFile)};
  }
  return std::move(std::get<files::OutputFile>(opened));
}

}  // namespace

Destination::Destination(const std::optional<std::string>& path, std::string option)
    : file_(Opened(path, option)), label_(path ? std::move(option) : std::string()) {}

namespace {

void ThrowIfFailed(const std::optional<files::FileError>& error, const std::string& label) {
  if (error) throw WriteFailure{(label.empty() ? "" : label + ": ") + error->Words(NameOfFile)};
}

}  // namespace

void Destination::Complete() { ThrowIfFailed(file_.Complete(), label_); }

void Destination::Commit() { ThrowIfFailed(file_.Commit(), label_); }

}  // namespace manning_flow
