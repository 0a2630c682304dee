#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs of manning-flow's command line inside a fuzz target: the arguments
// from the fuzzer's bytes, and what a run writes caught in memory.
namespace fuzz {

// The records of `input` between newlines or NUL bytes (a last one without
// its end too), each one argument.
std::vector<std::string> Arguments(std::string_view input);

struct CapturedRun {
  int status = 0;
  std::string out;  // what went to standard output, through its descriptor or std::cout
  std::string err;  // what went to std::cerr
};

// RunCommandLine on "manning-flow" and `arguments`, standard input reading
// `input`. Sanitizer reports still go to the real standard error.
CapturedRun RunCaptured(const std::vector<std::string>& arguments, std::string_view input);

}  // namespace fuzz
