#include "cli/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/batch.h"
#include "cli/case_options.h"
#include "cli/case_report.h"
#include "cli/output_sink.h"
#include "cli/pdf_report.h"
#include "cli/rating_output.h"
#include "cli/rating_range.h"
#include "cli/report_formats.h"
#include "cli/user_text.h"

#ifndef MANNING_FLOW_VERSION
#define MANNING_FLOW_VERSION "unknown"
#endif

namespace manning_flow {
namespace {

namespace fs = std::filesystem;

// A refusal of the command line, its file or its output: status 2.
struct UsageError {
  std::string message;
};

constexpr const char* kDescription =
    "Uniform flow in an open channel or pipe by Manning's equation,\n"
    "V = (1.49 / n) R^(2/3) S^(1/2), in feet and seconds (g = 32.2 ft/s^2), with the\n"
    "details an engineer checks: the section, Froude number and regime, critical depth\n"
    "and slope, slope class, shear on the lining and conveyance; for a pipe, its full\n"
    "flow and greatest discharge.";

constexpr const char* kFooter =
    R"(What is solved: give all but one of --depth, --slope, --n and the flow
(--velocity or --discharge), and the one left out is found:
  no flow      the velocity and discharge at --depth
  no --depth   the normal depth that carries the flow
  no --slope   the slope that carries the flow at --depth
  no --n       the n that carries the flow at --depth
A circular section with a flow and no --depth is the pipe sized to carry it
at 0.938 of its diameter, the depth of greatest discharge; with --diameter
the normal depth is found in that pipe instead.

Shapes and their dimensions:
  rectangular  --width
  triangular   --side-slope
  trapezoidal  --width --side-slope
  circular     --diameter
  parabolic    --top-width, at --top-width-depth (default: --depth)
  irregular    --points "x1,y1 x2,y2 x3,y3 x4,y4 x5,y5 x6,y6 x7,y7"
               seven points (distance,elevation in ft) from the left bank
               to the right bank; --depth is above the lowest point
Numbers are plain decimals such as 2, 0.5, -1 or 1.5e-3, with a "." point.

Batch: --csv FILE (or - for standard input) solves one case a row. Row 1 is
a header of option names without "--" (shape,width,side-slope,diameter,
top-width,top-width-depth,points,slope,n,depth,velocity,discharge), in any
order; an empty cell is an option not given. The output (CSV unless --format
says otherwise) has a fixed header of every key and one row a case, in order.

Rating: --rating FROM:TO:STEP writes the rating table of the section in place
of the details: depth, area, wetted perimeter, hydraulic radius, top width,
velocity, discharge and Froude number at the depths FROM, FROM + STEP, ... up
to TO (ft), at most 100,000 rows. It takes the place of the unknown: the
shape, its dimensions, --slope and --n are enough. Given --depth and a flow,
the --slope or --n left out is solved first; a flow sizes a pipe without
--diameter. Rows above a pipe's crown or the lower bank are marked. CSV has
the columns' keys as its header (depth, area, ..., velocity, discharge,
froude_number, mark). A single case only: not with --csv.

Report: --report FILE.pdf writes the report of the case, its section and
inputs, results, details, section and rating plots and formulas, on A4 (or
Letter where the locale measures so), besides the normal output. It needs no
display. A single case only: not with --csv.

Exit status: 0 every case solved; 1 a case not solved, its reason in its
notes, or no rating, the reason on standard error; 2 a refused command line,
batch header, output or report.)";

CaseTexts ReadTexts(const std::array<std::string, kCaseOptionCount>& values,
                    const std::array<CLI::Option*, kCaseOptionCount>& options) {
  CaseTexts texts;
  for (std::size_t i = 0; i < kCaseOptionCount; ++i) {
    if (options[i]->count() > 0) texts[i] = values[i];
  }
  return texts;
}

Format ReadFormat(const CLI::Option& format_option, const std::string& text, bool json) {
  std::optional<Format> format;
  if (format_option.count() > 0) {
    if (text == "text") format = Format::Text;
    if (text == "json") format = Format::Json;
    if (text == "csv") format = Format::Csv;
    if (!format) {
      throw UsageError{"--format: " + QuoteUserText(text) +
                       " is no format; it is text, json or csv"};
    }
    if (json && format != Format::Json) {
      throw UsageError{"--json and --format " + text + " ask for different formats"};
    }
  }
  if (json) return Format::Json;
  return format.value_or(Format::Text);
}

std::string Quoted(const std::string& path) { return QuoteUserText(path); }

// "--width=" with nothing after "=": CLI11 would take the next argument as its
// value, and then stumble over the one after that.
void RefuseEmptyValues(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return;
    if (argument.starts_with("--") && argument.size() > 3 && argument.ends_with('=') &&
        argument.find('=') + 1 == argument.size()) {
      throw UsageError{std::string(argument.substr(0, argument.size() - 1)) +
                       ": the value after \"=\" is empty"};
    }
  }
}

// CLI11's refusals, in the words of the rest of the program where they are
// about an option given twice or one that does not exist.
std::string ParseErrorWords(const CLI::App& app, const CLI::ParseError& error) {
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    for (const CLI::Option* option : app.get_options()) {
      if (option->count() > 1) return option->get_name() + " is given more than once";
    }
    // "--depth: 1 required FT missing": an option last on the line, without its value.
    const std::string words = error.what();
    if (words.starts_with("--") && words.ends_with(" missing")) {
      return words.substr(0, words.find(':')) + " has no value";
    }
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    for (const std::string& extra : app.remaining()) {
      if (extra.starts_with("-") && extra.size() > 1) {
        return QuoteUserText(extra) + " is no option of manning-flow";
      }
    }
    const std::vector<std::string> extras = app.remaining();
    if (!extras.empty()) return "unexpected argument " + QuoteUserText(extras.front());
  }
  return error.what();
}

// Refuses an output that would lose what it is asked to write, or the input
// it is read from: in a folder that does not exist, a folder itself, or the
// very file of the batch (compared by device and inode, so a link or another
// spelling of the path is caught too).
void CheckOutput(const std::string& output, const std::optional<std::string>& input) {
  if (output.empty()) throw UsageError{"--output: the file name is empty"};
  std::error_code error;
  const fs::path path(output);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) {
    throw UsageError{"--output: the folder " + Quoted(folder.string()) + " does not exist"};
  }
  if (fs::is_directory(path, error)) {
    throw UsageError{"--output: " + Quoted(output) + " is a folder"};
  }
  if (!input || !fs::exists(path, error)) return;
  bool same = false;
  if (*input == "-") {
    struct stat in_stat {};
    struct stat out_stat {};
    same = ::fstat(STDIN_FILENO, &in_stat) == 0 && ::stat(output.c_str(), &out_stat) == 0 &&
           in_stat.st_dev == out_stat.st_dev && in_stat.st_ino == out_stat.st_ino;
  } else {
    same = fs::equivalent(*input, path, error);
  }
  if (same) throw UsageError{"--output: " + Quoted(output) + " is the input file"};
}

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

std::string ReadInput(const std::string& input) {
  if (input == "-") return ReadAll(STDIN_FILENO, "standard input");
  const int fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw UsageError{"--csv: cannot open " + Quoted(input) + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw UsageError{"--csv: " + Quoted(input) + " is a folder"};
  }
  try {
    std::string text = ReadAll(fd, Quoted(input));
    ::close(fd);
    return text;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

// The file descriptor the reports go to, standard output or the --output file.
class Destination {
 public:
  explicit Destination(const std::optional<std::string>& output) {
    if (!output || *output == "-") return;
    fd_ = ::open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      throw UsageError{"--output: cannot open " + Quoted(*output) + ": " + std::strerror(errno)};
    }
    name_ = Quoted(*output);
  }
  ~Destination() {
    if (fd_ != STDOUT_FILENO) ::close(fd_);
  }
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }

 private:
  int fd_ = STDOUT_FILENO;
  std::string name_ = "standard output";
};

std::string WriteCase(const CaseReport& report, Format format) {
  switch (format) {
    case Format::Text:
      return TextReport(report);
    case Format::Json:
      return JsonReport(report) + "\n";
    case Format::Csv:
      return CsvHeader() + CsvReport(report);
  }
  return {};
}

std::string WriteRating(const calc::RatingBasis& basis, const calc::RatingRange& range,
                        Format format) {
  const std::vector<calc::RatingRow> rows = calc::RatingTable(basis, range);
  switch (format) {
    case Format::Text:
      return RatingTextTable(basis, rows);
    case Format::Json:
      return RatingJson(basis, range, rows);
    case Format::Csv:
      return calc::RatingCommaSeparated(basis, rows);
  }
  return {};
}

// Refuses a report that could not be written, or that the output would
// overwrite, before anything is computed.
void CheckReport(const std::string& path, const std::optional<std::string>& output) {
  if (path.empty()) throw UsageError{"--report: the file name is empty"};
  if (!CanWritePdfReports()) throw UsageError{"this manning-flow was built without reports"};
  if (!output || *output == "-") return;
  std::error_code report_error;
  std::error_code output_error;
  // weakly_canonical leaves a relative path that does not exist relative.
  const fs::path report = fs::weakly_canonical(fs::absolute(path), report_error);
  const fs::path written = fs::weakly_canonical(fs::absolute(*output), output_error);
  if (!report_error && !output_error && report == written) {
    throw UsageError{"--report and --output name the same file, " + Quoted(path)};
  }
}

int Run(int argc, char** argv) {
  CLI::App app{kDescription, "manning-flow"};
  app.set_version_flag("--version", "manning-flow " MANNING_FLOW_VERSION);
  app.footer(kFooter);
  app.get_formatter()->column_width(30);

  // Every option is bound as a string and read by the tool's own strict
  // number reading: CLI11's numbers would take "nan", "0x10" and "1e400",
  // and follow the C locale.
  constexpr std::array<std::pair<const char*, const char*>, kCaseOptionCount> kHelp = {{
      {"rectangular|triangular|trapezoidal|circular|parabolic|irregular", "The section's shape"},
      {"FT", "Bottom width (rectangular, trapezoidal)"},
      {"H/V", "Side slope, horizontal per vertical (triangular, trapezoidal)"},
      {"FT", "Pipe diameter (circular)"},
      {"FT", "Top width of the parabola (parabolic)"},
      {"FT", "The depth at which the top width is --top-width (default: --depth)"},
      {"\"X,Y ...\"", "Seven surveyed points, left bank to right bank (irregular)"},
      {"%", "Channel slope, in percent"},
      {"N", "Manning's n"},
      {"FT", "Flow depth (irregular: above the lowest point)"},
      {"FT/S", "Mean velocity"},
      {"CU FT/S", "Discharge"},
  }};
  std::array<std::string, kCaseOptionCount> values;
  std::array<CLI::Option*, kCaseOptionCount> options{};
  for (std::size_t i = 0; i < kCaseOptionCount; ++i) {
    options[i] = app.add_option("--" + std::string(kCaseOptionNames[i]), values[i], kHelp[i].second)
                     ->type_name(kHelp[i].first);
  }
  std::string format_text;
  std::string output;
  std::string csv;
  CLI::Option* format_option =
      app.add_option("--format", format_text, "Output format (default: text; csv for --csv)")
          ->type_name("text|json|csv");
  CLI::Option* json_option = app.add_flag("--json")->description("Short for --format json");
  CLI::Option* output_option =
      app.add_option("--output", output, "Write to FILE instead of standard output")
          ->type_name("FILE");
  std::string rating_text;
  std::string report_path;
  CLI::Option* rating_option =
      app.add_option("--rating", rating_text, "The rating table at depths FROM to TO by STEP (ft)")
          ->type_name("FROM:TO:STEP");
  CLI::Option* report_option =
      app.add_option("--report", report_path, "Also write the report of the case to FILE.pdf")
          ->type_name("FILE.pdf");
  CLI::Option* csv_option =
      app.add_option("--csv", csv, "Solve one case a row of FILE, or of standard input for -")
          ->type_name("FILE|-");

  RefuseEmptyValues(argc, argv);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help, --version
    throw UsageError{ParseErrorWords(app, error) + " (see manning-flow --help)"};
  }

  const bool batch = csv_option->count() > 0;
  const bool rating = rating_option->count() > 0;
  const bool report = report_option->count() > 0;
  if (batch && rating) {
    throw UsageError{"--rating takes a single case; it cannot be used with --csv"};
  }
  if (batch && report) {
    throw UsageError{"--report takes a single case; it cannot be used with --csv"};
  }
  Format format = ReadFormat(*format_option, format_text, json_option->count() > 0);
  if (batch && format_option->count() == 0 && json_option->count() == 0) format = Format::Csv;
  const std::optional<std::string> input = batch ? std::optional(csv) : std::nullopt;
  const std::optional<std::string> output_path =
      output_option->count() > 0 ? std::optional(output) : std::nullopt;
  if (output_path) CheckOutput(*output_path, input);

  if (batch) {
    for (std::size_t i = 0; i < kCaseOptionCount; ++i) {
      if (options[i]->count() > 0) {
        throw UsageError{"--" + std::string(kCaseOptionNames[i]) +
                         " cannot be given with --csv: the file's columns give the cases"};
      }
    }
    auto read = ReadBatch(ReadInput(csv));
    if (auto* error = std::get_if<BatchError>(&read)) {
      throw UsageError{(csv == "-" ? std::string("standard input") : Quoted(csv)) + ": " +
                       error->message};
    }
    Destination destination(output_path);
    OutputSink sink(destination.fd(), destination.name());
    const int status = WriteBatch(std::get<Batch>(read), format, sink);
    sink.Flush();
    return status;
  }

  std::optional<calc::RatingRange> range;
  if (rating) {
    auto read = ReadRatingRange(rating_text);
    if (auto* error = std::get_if<RatingRangeError>(&read)) {
      throw UsageError{"--rating: " + error->message};
    }
    range = std::get<calc::RatingRange>(read);
  }
  if (report) CheckReport(report_path, output_path);

  auto read = ReadCase(ReadTexts(values, options), OptionSpelling::CommandLine,
                       rating ? CaseUse::Rating : CaseUse::Solve);
  if (auto* error = std::get_if<CaseError>(&read)) throw UsageError{error->message};
  const calc::FlowCase& flow_case = std::get<calc::FlowCase>(read);
  const calc::FlowDetails details = calc::ComputeFlowDetails(flow_case);

  // The report is written first: a report that cannot be written refuses
  // the run before any output is made.
  if (report) {
    if (auto error = WritePdfReport(flow_case, details, report_path)) {
      throw UsageError{"--report: " + *error};
    }
  }

  std::string written;
  int status = kExitSolved;
  if (range) {
    const calc::RatingBasisOutcome basis = calc::RatingBasisOf(flow_case, details);
    if (!basis.basis) {
      std::cerr << "manning-flow: no rating: " << basis.reason << '\n';
      return kExitNotSolved;
    }
    written = WriteRating(*basis.basis, *range, format);
  } else {
    const CaseReport case_report = ReportCase(flow_case, details);
    written = WriteCase(case_report, format);
    status = case_report.solved ? kExitSolved : kExitNotSolved;
  }
  Destination destination(output_path);
  OutputSink sink(destination.fd(), destination.name());
  sink.Write(written);
  sink.Flush();
  return status;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const UsageError& error) {
    std::cerr << "manning-flow: " << error.message << '\n';
    return kExitUsage;
  }
}

}  // namespace manning_flow
