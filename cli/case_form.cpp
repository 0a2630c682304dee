#include "cli/case_form.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>

#include "cli/number_digits.h"

namespace manning_flow {
namespace {

// The fields in their order: a name, then where its values are.
struct Field {
  const char* name;
  std::span<double> (*values)(calc::FlowCase&);
};

template <double calc::FlowCase::*member>
std::span<double> One(calc::FlowCase& c) {
  return {&(c.*member), 1};
}

const std::array<Field, 10> kNumberFields = {{
    {"depth", One<&calc::FlowCase::depth>},
    {"width", One<&calc::FlowCase::width>},
    {"side_slope", One<&calc::FlowCase::side_slope>},
    {"parabola_depth", One<&calc::FlowCase::parabola_depth>},
    {"slope_percent", One<&calc::FlowCase::slope_percent>},
    {"manning_n", One<&calc::FlowCase::manning_n>},
    {"velocity", One<&calc::FlowCase::velocity>},
    {"discharge", One<&calc::FlowCase::discharge>},
    {"point_x", [](calc::FlowCase& c) { return std::span<double>(c.point_x); }},
    {"point_y", [](calc::FlowCase& c) { return std::span<double>(c.point_y); }},
}};

void AppendNumber(std::string& text, double value) {
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, written.ptr);
}

// Reads "name" and a space off the front of `text`.
bool TakeName(std::string_view& text, std::string_view name) {
  if (!text.starts_with(name) || text.size() == name.size() || text[name.size()] != ' ') {
    return false;
  }
  text.remove_prefix(name.size() + 1);
  return true;
}

// Reads one number off the front of `text`, and the space or newline after it.
bool TakeNumber(std::string_view& text, double& value, char after) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop == end || *stop != after) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return true;
}

// Reads a whole number from 0 to `count` - 1 and its newline.
bool TakeIndex(std::string_view& text, int count, int& index) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, index);
  if (error != std::errc() || stop == end || *stop != '\n' || index < 0 || index >= count) {
    return false;
  }
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return true;
}

// The typed texts by the case form's names of their numbers.
struct TypedField {
  const char* name;
  std::string calc::TypedInputs::*text;
};
constexpr TypedField kTypedFields[] = {
    {"depth", &calc::TypedInputs::depth},
    {"width", &calc::TypedInputs::width},
    {"side_slope", &calc::TypedInputs::side_slope},
    {"parabola_depth", &calc::TypedInputs::parabola_depth},
    {"slope_percent", &calc::TypedInputs::slope_percent},
    {"manning_n", &calc::TypedInputs::manning_n},
    {"velocity", &calc::TypedInputs::velocity},
    {"discharge", &calc::TypedInputs::discharge},
};

constexpr std::string_view kDigitsArgument = "--digits";
constexpr std::string_view kTypedArgument = "--typed";

}  // namespace

std::vector<std::string> ReportArguments(std::optional<int> digits,
                                         const calc::TypedInputs& typed) {
  std::vector<std::string> arguments;
  if (digits) {
    arguments.emplace_back(kDigitsArgument);
    arguments.push_back(std::to_string(*digits));
  }
  for (const TypedField& field : kTypedFields) {
    const std::string& text = typed.*field.text;
    if (text.empty()) continue;
    arguments.emplace_back(kTypedArgument);
    arguments.push_back(std::string(field.name) + "=" + text);
  }
  return arguments;
}

std::optional<ReportOptions> ReadReportArguments(std::span<const std::string_view> arguments) {
  ReportOptions options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 == arguments.size()) return std::nullopt;
    const std::string_view value = arguments[i + 1];
    if (arguments[i] == kDigitsArgument) {
      options.digits = ReadDigits(value);
      if (!options.digits) return std::nullopt;
      continue;
    }
    if (arguments[i] != kTypedArgument) return std::nullopt;
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = value.substr(0, equals);
    bool known = false;
    for (const TypedField& field : kTypedFields) {
      if (name != field.name) continue;
      options.typed.*field.text = std::string(value.substr(equals + 1));
      known = true;
    }
    if (!known) return std::nullopt;
  }
  return options;
}

std::string WriteCaseForm(const calc::FlowCase& flow_case) {
  calc::FlowCase copy = flow_case;
  std::string text = "shape " + std::to_string(static_cast<int>(copy.shape)) + "\nmode " +
                     std::to_string(static_cast<int>(copy.mode)) + "\npipe_sizing " +
                     std::to_string(static_cast<int>(copy.pipe_sizing)) + "\n";
  for (const Field& field : kNumberFields) {
    text += field.name;
    for (const double value : field.values(copy)) {
      text += ' ';
      AppendNumber(text, value);
    }
    text += '\n';
  }
  return text;
}

std::optional<calc::FlowCase> ReadCaseForm(std::string_view text) {
  calc::FlowCase flow_case;
  int shape = 0;
  int mode = 0;
  int sizing = 0;
  if (!TakeName(text, "shape") || !TakeIndex(text, calc::kShapeCount, shape) ||
      !TakeName(text, "mode") || !TakeIndex(text, calc::kModeCount, mode) ||
      !TakeName(text, "pipe_sizing") || !TakeIndex(text, 2, sizing)) {
    return std::nullopt;
  }
  flow_case.shape = static_cast<calc::ChannelShape>(shape);
  flow_case.mode = static_cast<calc::CalculationMode>(mode);
  flow_case.pipe_sizing = static_cast<calc::PipeSizing>(sizing);
  for (const Field& field : kNumberFields) {
    if (!TakeName(text, field.name)) return std::nullopt;
    const std::span<double> values = field.values(flow_case);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!TakeNumber(text, values[i], i + 1 == values.size() ? '\n' : ' ')) return std::nullopt;
    }
  }
  if (!text.empty()) return std::nullopt;
  return flow_case;
}

}  // namespace manning_flow
