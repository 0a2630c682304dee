#pragma once

#include "cli/option_checks.h"

// The two runs a checked command line asks for. Each returns the exit status
// and throws UsageError for what it refuses before writing anything, and
// BrokenPipe or WriteFailure from writing.
namespace manning_flow {

// One case: its details, or its rating table with --rating, and its report
// with --report.
int RunSingleCase(const RunRequest& request);

// One case a row of the --csv file, every row written in order.
int RunBatch(const RunRequest& request);

}  // namespace manning_flow
