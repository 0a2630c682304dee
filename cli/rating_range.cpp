#include "cli/rating_range.h"

#include <array>

#include "cli/case_options.h"
#include "cli/user_text.h"
#include "text/strict_number.h"

namespace manning_flow {
namespace {

constexpr std::size_t kParts = 3;
constexpr std::array<std::string_view, kParts> kPartNames = {"\"from\"", "\"to\"", "the step"};

}  // namespace

std::variant<calc::RatingRange, RatingRangeError> ReadRatingRange(std::string_view text) {
  std::array<std::string_view, kParts> parts;
  std::size_t count = 0;
  std::size_t at = 0;
  for (;;) {
    const std::size_t colon = text.find(':', at);
    if (count == kParts) {
      count = kParts + 1;
      break;
    }
    parts[count++] = text.substr(at, colon == std::string_view::npos ? colon : colon - at);
    if (colon == std::string_view::npos) break;
    at = colon + 1;
  }
  if (count != kParts) {
    return RatingRangeError{QuoteUserText(text) +
                            " is not FROM:TO:STEP, three depths in ft joined by \":\", such as "
                            "0:10:0.5"};
  }
  std::array<double, kParts> values{};
  for (std::size_t i = 0; i < kParts; ++i) {
    const calc::StrictNumber number = calc::ParseStrictNumber(parts[i]);
    if (!number.value) {
      return RatingRangeError{std::string(kPartNames[i]) + ", " + QuoteUserText(parts[i]) + ", " +
                              NumberFaultWords(number.fault)};
    }
    values[i] = *number.value;
  }
  const calc::RatingRange range{values[0], values[1], values[2]};
  if (auto fault = calc::RatingRangeFault(range)) return RatingRangeError{*fault};
  return range;
}

}  // namespace manning_flow
