// One case written to a pipe whose reader has already gone: the run keeps
// the status the case earned, as a batch does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

// Runs the tool with its standard output on a pipe whose read end is
// closed, so that its first write fails with EPIPE.
int RunIntoClosedPipe(std::vector<std::string> arguments) {
  std::signal(SIGPIPE, SIG_IGN);
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -1;
  ::close(pipe_ends[0]);
  const int saved_output = ::dup(STDOUT_FILENO);
  ::dup2(pipe_ends[1], STDOUT_FILENO);
  ::close(pipe_ends[1]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int status = -1;
  try {
    status = manning_flow::RunCommandLine(static_cast<int>(arguments.size()), argv.data());
  } catch (...) {
    status = -2;
  }
  ::dup2(saved_output, STDOUT_FILENO);
  ::close(saved_output);
  return status;
}

TEST(SingleRun, KeepsTheCaseStatusWhenTheReaderHasGone) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    int status;
  };
  const Row rows[] = {
      {"solved",
       {"manning-flow", "--shape", "rectangular", "--width", "10", "--slope", "0.1", "--n", "0.013",
        "--depth", "2"},
       manning_flow::kExitSolved},
      {"not solved, a negative depth",
       {"manning-flow", "--shape", "rectangular", "--width", "10", "--slope", "0.1", "--n", "0.013",
        "--depth", "-2"},
       manning_flow::kExitNotSolved},
      {"not solved, as JSON",
       {"manning-flow", "--shape", "rectangular", "--width", "10", "--slope", "0.1", "--n", "0.013",
        "--depth", "-2", "--json"},
       manning_flow::kExitNotSolved},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RunIntoClosedPipe(row.arguments), row.status);
  }
}

}  // namespace
