// Runs Calculate on a sheet built from arbitrary bytes and fails on anything
// a user could never be allowed to see: a crash or undefined behaviour (the
// sanitizers), a search beyond its trial budget, a stop without words, a
// result that is not a number, or a depth at or below zero shown as found.
//
// Input: byte 0 picks the shape and byte 1 the calculation (as the digits
// '0' to '5' and '0' to '6' read in a text seed), an optional newline, then
// one record per field separated by newlines, in the order Text1(0..6),
// txtDepth(0..5), txtWidth(0..5), Text2(0..5), txtX(1..7), txtY(1..7). A
// record "~" keeps the field's start text; fields after the last record keep
// theirs too.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/depth_search.h"

namespace {

using calc::FieldArray;
using calc::FieldRef;

std::vector<FieldRef> FieldsInRecordOrder() {
  std::vector<FieldRef> fields;
  for (FieldArray array : {FieldArray::Text1, FieldArray::txtDepth, FieldArray::txtWidth,
                           FieldArray::Text2, FieldArray::txtX, FieldArray::txtY}) {
    const auto range = calc::IndexRangeOf(array);
    for (int i = range.first; i <= range.last; ++i) fields.push_back({array, i});
  }
  return fields;
}

// A result text is a blank or a minus sign, then a finite number and nothing else.
bool IsNumberText(const std::string& text) {
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
  double value = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && std::isfinite(value);
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const std::vector<FieldRef> fields = FieldsInRecordOrder();

  calc::CalculatorSheet sheet;
  const auto shape =
      static_cast<calc::ChannelShape>(static_cast<std::uint8_t>(data[0] - '0') % calc::kShapeCount);
  const auto mode = static_cast<calc::CalculationMode>(static_cast<std::uint8_t>(data[1] - '0') %
                                                       calc::kModeCount);
  sheet.SelectShape(shape);
  sheet.SelectMode(mode);

  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
  for (const FieldRef field : fields) {
    if (rest.empty()) break;
    const std::size_t end = rest.find('\n');
    const std::string_view record = rest.substr(0, end);
    if (record != "~") sheet.SetText(field, std::string(record));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const calc::CalculationOutcome outcome = calc::Calculate(sheet);
  if (outcome.trials > calc::kMaxDepthTrials) {
    Fail("more trials than the budget", std::to_string(outcome.trials));
  }
  if (!outcome.ok) {
    if (outcome.message.empty()) Fail("a stop without a message", "");
    return 0;
  }
  for (const FieldRef field : fields) {
    if (sheet.State(field) != calc::FieldState::Result) continue;
    if (!IsNumberText(sheet.Text(field))) {
      Fail("a result that is not a number", calc::FieldName(field) + " = " + sheet.Text(field));
    }
  }
  const bool finds_depth = mode == calc::CalculationMode::DepthGivenVelocity ||
                           mode == calc::CalculationMode::DepthGivenDischarge;
  if (finds_depth && !(sheet.ReadNumber(calc::txtDepth(shape)) > 0)) {
    Fail("a depth at or below zero shown as found", sheet.Text(calc::txtDepth(shape)));
  }
  return 0;
}
