#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef MANNING_FLOW_PROGRAM
#error "MANNING_FLOW_PROGRAM names the built manning-flow"
#endif

extern char** environ;

namespace {

constexpr int kRows = 10000;

// A batch of every shape and every unknown, the depths varying from row to
// row so that no two cases are the same.
std::string BatchFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("manning_flow_bench_" + std::to_string(getpid()) + ".csv");
  std::ofstream file(path, std::ios::binary);
  file << "shape,width,side-slope,diameter,top-width,top-width-depth,points,slope,n,depth,"
          "velocity,discharge\n";
  const char* const kRowsOfShapes[] = {
      "rectangular,10,,,,,,0.1,0.013,%s,,",
      "trapezoidal,10,2,,,,,0.1,0.013,,,%s0",
      "triangular,,1.5,,,,,,0.02,%s,4,",
      "circular,,,3,,,,0.2,0.013,%s,,",
      "circular,,,,,,,0.2,0.013,,,%s",
      "circular,,,4,,,,0.2,0.013,,,%s",
      "parabolic,,,,4,1,,0.1,0.035,,%s,",
      "irregular,,,,,,\"0,3 1,2 2,1 3,0 4,1 5,2 6,3\",1,0.03,%s,,",
      "rectangular,10,,,,,,,0.013,%s,,30",
      "trapezoidal,6,1,,,,,0.2,,%s,,40",
  };
  char depth[32];
  char line[256];
  for (int row = 0; row < kRows; ++row) {
    std::snprintf(depth, sizeof depth, "%g", 0.5 + 0.25 * (row % 7) + 0.001 * (row / 10));
    std::snprintf(line, sizeof line, kRowsOfShapes[row % std::size(kRowsOfShapes)], depth);
    file << line << "\r\n";
  }
  return path.string();
}

// Runs the program on `arguments` to its exit, once an iteration; status 1 is
// a case with a reason, which a batch may well have.
void RunProgram(benchmark::State& state, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), MANNING_FLOW_PROGRAM);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start manning-flow");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      state.SkipWithError("manning-flow failed");
      break;
    }
  }
}

std::string ScratchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("manning_flow_bench_" + std::to_string(getpid()) + "_" + name))
      .string();
}

// The whole run of the program on a 10,000-row batch, from its start to its
// exit: reading the file, solving every row, writing the CSV.
void BM_BatchOf10000Rows(benchmark::State& state) {
  const std::string input = BatchFile();
  RunProgram(state, {"--csv", input, "--output", "/dev/null"});
  state.counters["rows_per_second"] =
      benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::remove(input);
}
BENCHMARK(BM_BatchOf10000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

// A rating table of 1001 rows, 0 to 10 ft by 0.01 ft, written as CSV.
void BM_RatingOf1001RowsAsCsv(benchmark::State& state) {
  RunProgram(state,
             {"--shape", "trapezoidal", "--width", "10", "--side-slope", "2", "--slope", "0.1",
              "--n", "0.013", "--rating", "0:10:0.01", "--format", "csv", "--output", "/dev/null"});
}
BENCHMARK(BM_RatingOf1001RowsAsCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report of one case: starting the report program and Qt GUI on the
// offscreen platform, laying out and drawing its pages and plots, and saving
// the PDF. Target: under 1 s.
void BM_ReportAsPdf(benchmark::State& state) {
  const std::string report = ScratchFile("report.pdf");
  RunProgram(state,
             {"--shape", "trapezoidal", "--width", "10", "--side-slope", "2", "--slope", "0.1",
              "--n", "0.013", "--discharge", "200", "--report", report, "--output", "/dev/null"});
  if (!std::filesystem::exists(report)) state.SkipWithError("no report written");
  std::filesystem::remove(report);
}
BENCHMARK(BM_ReportAsPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
