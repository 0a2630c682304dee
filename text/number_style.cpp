#include "text/number_style.h"

#include <charconv>
#include <cmath>

namespace calc {
namespace {

constexpr int kShownDigits = 10;
// Where the plain decimals of a report end: as the details window's.
constexpr double kPlainBelow = 1e10;

}  // namespace

std::string NumberText(double value, NumberStyle style) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // A negative zero is written like zero.
  if (value == 0.0) return "0";
  char text[64];
  const std::to_chars_result written =
      style == NumberStyle::Shown
          ? std::to_chars(text, text + sizeof text, value, std::chars_format::general, kShownDigits)
          : std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string SignificantText(double value, int digits) {
  if (!std::isfinite(value) || value == 0.0) return NumberText(value, NumberStyle::Shown);
  char text[64];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  std::string general(text, written.ptr);
  // At or above 10^digits the general form turns to an exponent; below
  // 1e10 the rounded number is written whole instead.
  if (general.find('e') == std::string::npos || std::fabs(value) < 1 ||
      std::fabs(value) >= kPlainBelow) {
    return general;
  }
  double rounded = 0;
  std::from_chars(general.data(), general.data() + general.size(), rounded);
  const std::to_chars_result whole =
      std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 0);
  return std::string(text, whole.ptr);
}

}  // namespace calc
