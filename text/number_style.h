#pragma once

#include <string>

// The two ways a double-precision number is written for a reader: as shown,
// and so that it reads back whole. Neither depends on the process locale:
// the point is always ".".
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

// A number rounded to `digits` significant digits (1 to 17), trailing zeros
// of a fraction dropped, for a report read on paper: plain decimals from
// 1e-4 up to below 1e10, so that a discharge of 12345.6 at 4 digits reads
// "12350" rather than "1.235e+04"; mantissa and exponent beyond.
std::string SignificantText(double value, int digits);

}  // namespace calc
