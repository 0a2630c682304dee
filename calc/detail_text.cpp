#include "calc/detail_text.h"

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

std::string ValueText(const DetailLine& line, NumberStyle style) {
  if (line.number) return NumberText(*line.number, style);
  if (line.text) return *line.text;
  return line.reason;
}

std::string SpokenLine(std::string_view caption, std::string_view value, std::string_view unit) {
  std::string spoken;
  spoken.reserve(caption.size() + value.size() + unit.size() + 3);
  spoken.append(caption).append(": ").append(value);
  if (!unit.empty()) spoken.append(" ").append(unit);
  return spoken;
}

}  // namespace calc
