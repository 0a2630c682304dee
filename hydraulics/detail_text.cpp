#include "hydraulics/detail_text.h"

namespace calc {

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
