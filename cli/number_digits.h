#pragma once

#include <optional>
#include <string>
#include <string_view>

// How many significant digits the text output gives its numbers (--digits):
// a reader wants "10000", not the last bits of a double. JSON and CSV are
// read by programs and keep every digit.
namespace manning_flow {

inline constexpr int kDefaultDigits = 6;
inline constexpr int kFewestDigits = 1;
// 17 significant digits tell every double apart: more would show nothing new.
inline constexpr int kMostDigits = 17;

// `value` rounded to `digits` significant digits, trailing zeros dropped,
// with a "." whatever the locale: plain decimals from 1e-4 to below
// 10^digits, mantissa and exponent beyond ("1.23457e+06"). "0" for either
// zero; "inf", "-inf" and "nan" for the values that are no number.
std::string DigitsText(double value, int digits);

// The digits of a text of --digits: a whole number from kFewestDigits to
// kMostDigits, written in digits alone; nothing for any other text.
std::optional<int> ReadDigits(std::string_view text);

}  // namespace manning_flow
