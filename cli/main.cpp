// manning-flow: the flow details of one case from the command line, or of
// many cases from a CSV file, as text, JSON or CSV; the rating table of a
// section, and the report of a case as a PDF file.
#include <csignal>
#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "cli/output_sink.h"
#include "files/unfinished_files.h"

int main(int argc, char** argv) {
  // A reader that goes away shows as EPIPE on write, which ends the program
  // quietly, rather than as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  // Ended by Ctrl+C in the middle of a long batch, the tool leaves no
  // hidden new file beside its --output.
  files::RemoveUnfinishedFilesOnSignals();
  try {
    return manning_flow::RunCommandLine(argc, argv);
  } catch (const manning_flow::BrokenPipe&) {
    return manning_flow::kExitSolved;
  } catch (const manning_flow::WriteFailure& failure) {
    std::cerr << "manning-flow: " << failure.message << '\n';
  } catch (const std::exception& error) {
    std::cerr << "manning-flow: " << error.what() << '\n';
  }
  return manning_flow::kExitUsage;
}
