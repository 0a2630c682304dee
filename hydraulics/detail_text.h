#pragma once

#include <string>
#include <string_view>

#include "hydraulics/flow_details.h"
#include "text/number_style.h"

// The texts of the flow details' values, for every output that shows them.
// None depends on the process locale: the point is always ".".
namespace calc {

// The value of a line as a person reads it: the text it was typed as where
// it is an input, else its number in the style, else its word
// ("subcritical", "no"), else the reason it has none.
std::string ValueText(const DetailLine& line, NumberStyle style);
// The same with the number rounded to `digits` significant digits, as a
// report prints it (SignificantText).
std::string ValueText(const DetailLine& line, int digits);

// A word value as a person reads it: "yes" and "no" for the "true" and
// "false" that JSON and CSV keep for scripts; every other word as it is.
std::string ReaderWord(const std::string& word);
// Whether the line shows a value rather than the reason it has none.
inline bool HasValue(const DetailLine& line) {
  return line.number.has_value() || line.text.has_value();
}

// What a screen reader says for a line: "caption: value unit", or
// "caption: value" for a pure number or a reason.
std::string SpokenLine(std::string_view caption, std::string_view value, std::string_view unit);

}  // namespace calc
