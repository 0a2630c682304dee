#pragma once

#include <string>

namespace manning_flow {

// A refusal of the command line, its file or its output, in words that
// follow "manning-flow: ": the run ends with status 2 and writes nothing.
struct UsageError {
  std::string message;
};

}  // namespace manning_flow
