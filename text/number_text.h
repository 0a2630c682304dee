#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The two conversions between a field's text and a number. Both ignore the
// process locale: the decimal point is always ".", whatever the user's
// regional settings, so that a text written by one calculation reads back in
// the next.
namespace calc {

// Reads the number at the start of a text: blanks are skipped, then the
// longest leading "[+|-]digits[.digits][E[+|-]digits]" is taken and the rest
// ignored. A text without a number at its start reads as 0. A magnitude beyond
// the range of double reads as an infinity of its sign, one too small for it
// as 0.
double ParseNumber(std::string_view text);

// How many characters of `text` ParseNumber reads: the blanks it skips and
// the number after them; 0 for a text without a number at its start.
std::size_t ParsedLength(std::string_view text);

// Number texts: a "-" before a negative number and one blank before any other
// (zero included), at most `significant_digits` digits, no trailing zeros of
// a fraction, "0" before the point of a magnitude below 1. Magnitudes from
// 1E-05 up to below 10^significant_digits are written in plain decimals, all
// others as mantissa and exponent, "1.5E+20", "-2.5E-07".
std::string FormatNumber(double value, int significant_digits);

inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 15;

inline std::string FormatSingle(float value) { return FormatNumber(value, kSingleDigits); }
inline std::string FormatDouble(double value) { return FormatNumber(value, kDoubleDigits); }

}  // namespace calc
