// Feeds manning-flow's option parsing (CLI11, then the checks of the options
// against each other) arbitrary command lines and fails on: a crash or
// undefined behaviour (the sanitizers); a refusal without words, not in
// UTF-8, or of more than one line; --help or --version that writes nothing
// or ends with another status than 0; options that do not read back the same
// when written again as --name=value (an empty value as an argument of its
// own); or a run's request that does not follow its options: the batch,
// output, rating and digits given, the format --json or --format asks for
// (CSV for a batch without either), the case's texts.
//
// Input: one argument a line.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/number_digits.h"
#include "cli/option_checks.h"
#include "cli/option_table.h"
#include "cli/rating_range.h"
#include "cli/usage_error.h"
#include "tests/fuzz/captured_run.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/output_checks.h"

namespace {

using namespace manning_flow;
using fuzz::Fail;

struct Parsed {
  std::variant<GivenOptions, int, UsageError> result;
  std::string written;  // what --help or --version wrote
};

Parsed Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "manning-flow");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::ostringstream written;
  std::streambuf* const saved = std::cout.rdbuf(written.rdbuf());
  Parsed parsed{0, {}};
  try {
    auto result = ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
    if (auto* given = std::get_if<GivenOptions>(&result)) {
      parsed.result = std::move(*given);
    } else {
      parsed.result = std::get<int>(result);
    }
  } catch (const UsageError& error) {
    parsed.result = error;
  }
  std::cout.rdbuf(saved);
  parsed.written = written.str();
  return parsed;
}

void CheckRefusal(const UsageError& error) {
  if (error.message.empty()) Fail("a refusal without words", "");
  fuzz::CheckUtf8("a refusal", error.message);
  if (error.message.find('\n') != std::string::npos) Fail("a refusal of two lines", error.message);
}

// An option with its value as --name=value; an empty value, which "="
// cannot carry, as an argument of its own.
void Append(std::vector<std::string>& arguments, const OptionRow& row, const std::string& value) {
  const std::string name = "--" + std::string(row.name);
  if (row.value_name.empty()) {
    arguments.push_back(name);
  } else if (value.empty()) {
    arguments.push_back(name);
    arguments.emplace_back();
  } else {
    arguments.push_back(name + "=" + value);
  }
}

// The options given, each once, flags bare.
std::vector<std::string> WrittenAgain(const GivenOptions& given) {
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < kCaseOptionCount; ++i) {
    if (given.cases[i]) Append(arguments, kCaseOptionRows[i], *given.cases[i]);
  }
  for (std::size_t i = 0; i < kRunOptionCount; ++i) {
    if (given.runs[i]) Append(arguments, kRunOptionRows[i], *given.runs[i]);
  }
  return arguments;
}

bool Same(const GivenOptions& a, const GivenOptions& b) {
  return a.cases == b.cases && a.runs == b.runs;
}

void CheckRequest(const GivenOptions& given, const RunRequest& request) {
  const auto given_text = [&](RunOption option) {
    return given.Given(option) ? std::optional(given.Text(option)) : std::nullopt;
  };
  if (request.batch != given_text(RunOption::Csv)) Fail("a request of another batch", "");
  if (request.output != given_text(RunOption::Output)) Fail("a request of another output", "");
  Format expected = request.batch ? Format::Csv : Format::Text;
  if (given.Given(RunOption::Json)) expected = Format::Json;
  if (given.Given(RunOption::Format)) {
    const std::string& text = given.Text(RunOption::Format);
    expected = text == "json" ? Format::Json : text == "csv" ? Format::Csv : Format::Text;
  }
  if (request.format != expected) Fail("a request of another format", "");
  if (request.digits < kFewestDigits || request.digits > kMostDigits ||
      (request.digits_given && *request.digits_given != request.digits) ||
      request.digits_given.has_value() != given.Given(RunOption::Digits)) {
    Fail("a request of digits not given", std::to_string(request.digits));
  }
  if (given.Given(RunOption::Rating) != request.rating.has_value()) {
    Fail("a request with or without a rating not asked for", "");
  }
  if (request.rating) {
    const auto range = ReadRatingRange(given.Text(RunOption::Rating));
    const auto* read = std::get_if<calc::RatingRange>(&range);
    if (!read || read->from != request.rating->from || read->to != request.rating->to ||
        read->step != request.rating->step) {
      Fail("a request of another rating range", given.Text(RunOption::Rating));
    }
  }
  if (!request.batch && request.case_texts != given.cases) Fail("a request of another case", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments =
      fuzz::Arguments({reinterpret_cast<const char*>(data), size});
  const Parsed parsed = Parse(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed.result)) {
    CheckRefusal(*error);
    return 0;
  }
  if (const int* status = std::get_if<int>(&parsed.result)) {
    if (*status != kExitSolved || parsed.written.empty()) {
      Fail("--help or --version without its text", std::to_string(*status));
    }
    fuzz::CheckUtf8("the help", parsed.written);
    return 0;
  }
  const GivenOptions& given = std::get<GivenOptions>(parsed.result);
  const Parsed again = Parse(WrittenAgain(given));
  const auto* reread = std::get_if<GivenOptions>(&again.result);
  if (!reread || !Same(given, *reread))
    Fail("options that do not read back when written again", "");
  try {
    CheckRequest(given, CheckOptions(given));
  } catch (const UsageError& error) {
    CheckRefusal(error);
  }
  return 0;
}
