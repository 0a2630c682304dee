#pragma once

// The command line of manning-flow: its options, and the run they ask for.
namespace manning_flow {

// Exit statuses: every case solved; a case not solved (its reason is in its
// notes); the command line, the batch file's header or the output refused.
inline constexpr int kExitSolved = 0;
inline constexpr int kExitNotSolved = 1;
inline constexpr int kExitUsage = 2;

// Runs the program on its arguments and returns its exit status. Messages go
// to standard error. Throws BrokenPipe or WriteFailure from writing.
int RunCommandLine(int argc, char** argv);

}  // namespace manning_flow
