#pragma once

#include <string>
#include <string_view>

#include "calc/flow_details.h"

// The texts of the flow details' values, for every output that shows them.
// None depends on the process locale: the point is always ".".
namespace calc {

// How a number of the details is written.
enum class NumberStyle {
  // At most 10 significant digits, trailing zeros dropped; plain decimals
  // from 1e-4 to below 1e10, mantissa and exponent beyond: "1.234567891e+12".
  // What the details window shows.
  Shown,
  // The shortest text that reads back as the same double: what the
  // clipboard gets, so that a pasted value loses nothing.
  RoundTrip,
};

// A number in that style; "0" for either zero, "inf", "-inf" and "nan"
// for the values that are no number.
std::string NumberText(double value, NumberStyle style);

// The value of a line: its number in the style, else its word ("subcritical",
// "true"), else the reason it has none.
std::string ValueText(const DetailLine& line, NumberStyle style);
// Whether the line shows a value rather than the reason it has none.
inline bool HasValue(const DetailLine& line) {
  return line.number.has_value() || line.text.has_value();
}

// What a screen reader says for a line: "caption: value unit", or
// "caption: value" for a pure number or a reason.
std::string SpokenLine(std::string_view caption, std::string_view value, std::string_view unit);

}  // namespace calc
