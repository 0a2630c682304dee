#include "hydraulics/detail_text.h"

namespace calc {

namespace {

struct ReaderWordRow {
  const char* word;    // as the details keep it
  const char* reader;  // as a person is shown it
};
constexpr ReaderWordRow kReaderWords[] = {{"true", "yes"}, {"false", "no"}};

}  // namespace

std::string ReaderWord(const std::string& word) {
  for (const ReaderWordRow& row : kReaderWords) {
    if (word == row.word) return row.reader;
  }
  return word;
}

std::string ValueText(const DetailLine& line, NumberStyle style) {
  if (line.number && !line.typed.empty()) return line.typed;
  if (line.number) return NumberText(*line.number, style);
  if (line.text) return ReaderWord(*line.text);
  return line.reason;
}

std::string ValueText(const DetailLine& line, int digits) {
  if (line.number && line.typed.empty()) return SignificantText(*line.number, digits);
  return ValueText(line, NumberStyle::Shown);
}

std::string SpokenLine(std::string_view caption, std::string_view value, std::string_view unit) {
  std::string spoken;
  spoken.reserve(caption.size() + value.size() + unit.size() + 3);
  spoken.append(caption).append(": ").append(value);
  if (!unit.empty()) spoken.append(" ").append(unit);
  return spoken;
}

}  // namespace calc
