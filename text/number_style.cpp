#include "text/number_style.h"

#include <charconv>
#include <cmath>

namespace calc {
namespace {

constexpr int kShownDigits = 10;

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

}  // namespace calc
