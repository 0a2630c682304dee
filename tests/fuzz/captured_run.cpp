#include "tests/fuzz/captured_run.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "cli/command_line.h"
#include "cli/output_sink.h"

namespace fuzz {
namespace {

int MemoryFile(std::string_view text) {
  const int fd = ::memfd_create("captured", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string ReadBack(int fd) {
  std::string text(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  if (::pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) std::abort();
  return text;
}

// Puts `fd` in the place of `target` until destroyed.
class Redirect {
 public:
  Redirect(int fd, int target) : target_(target), saved_(::dup(target)) {
    if (saved_ < 0 || ::dup2(fd, target) < 0) std::abort();
  }
  ~Redirect() {
    ::dup2(saved_, target_);
    ::close(saved_);
  }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  int target_;
  int saved_;
};

}  // namespace

std::vector<std::string> Arguments(std::string_view input) {
  std::vector<std::string> arguments;
  while (!input.empty()) {
    // No argument of a real command line holds a NUL: it ends one there.
    const std::size_t end = input.find_first_of(std::string_view("\n\0", 2));
    arguments.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return arguments;
}

CapturedRun RunCaptured(const std::vector<std::string>& arguments, std::string_view input) {
  std::vector<std::string> texts = {"manning-flow"};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  const int in_fd = MemoryFile(input);
  const int out_fd = MemoryFile({});
  std::ostringstream cout_text, cerr_text;
  CapturedRun run;
  {
    const Redirect in(in_fd, STDIN_FILENO);
    const Redirect out(out_fd, STDOUT_FILENO);
    std::streambuf* const cout_buffer = std::cout.rdbuf(cout_text.rdbuf());
    std::streambuf* const cerr_buffer = std::cerr.rdbuf(cerr_text.rdbuf());
    try {
      run.status = manning_flow::RunCommandLine(static_cast<int>(texts.size()), argv.data());
    } catch (const manning_flow::WriteFailure& failure) {
      cerr_text << "manning-flow: " << failure.message << '\n';
      run.status = manning_flow::kExitUsage;
    }
    std::cout.rdbuf(cout_buffer);
    std::cerr.rdbuf(cerr_buffer);
  }
  run.out = ReadBack(out_fd) + cout_text.str();
  run.err = cerr_text.str();
  ::close(in_fd);
  ::close(out_fd);
  return run;
}

}  // namespace fuzz
