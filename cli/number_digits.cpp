#include "cli/number_digits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace manning_flow {

std::string DigitsText(double value, int digits) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // A negative zero is written like zero.
  if (value == 0.0) return "0";
  char text[64];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, written.ptr);
}

std::optional<int> ReadDigits(std::string_view text) {
  // from_chars would take a leading "-"; a sign, a blank or a point is no
  // count of digits.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int digits = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), digits);
  if (read.ec != std::errc() || digits < kFewestDigits || digits > kMostDigits) return std::nullopt;
  return digits;
}

}  // namespace manning_flow
