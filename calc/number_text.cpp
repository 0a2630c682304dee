#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the number at the start of `text` ends, by the parse rule. `digits`
// tells whether the mantissa holds any digit at all.
struct NumberExtent {
  std::size_t begin = 0;    // first character of the number (its sign, if any)
  std::size_t end = 0;      // one past the last character of the number
  bool has_digits = false;  // false: the text holds no number, which reads as 0
  bool negative = false;
  // Rough decimal order of magnitude: the value lies below 10^order and, unless
  // it is zero, at or above 10^(order - 1). Used only to tell overflow from
  // underflow when the conversion reports the value out of range.
  long order = 0;
};

NumberExtent FindNumber(std::string_view text) {
  NumberExtent n;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  n.begin = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    n.negative = text[i] == '-';
    ++i;
  }
  long integer_digits = 0;          // integer digits after leading zeros
  long leading_fraction_zeros = 0;  // zeros after the point before the first other digit
  bool seen_nonzero = false;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    if (text[i] != '0') seen_nonzero = true;
    if (seen_nonzero) ++integer_digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
      if (text[i] != '0') seen_nonzero = true;
      if (!seen_nonzero) ++leading_fraction_zeros;
    }
  }
  if (digits == 0) return n;
  n.has_digits = true;
  n.end = i;

  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
      exponent_negative = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      // Saturate: any exponent beyond a few thousand is out of range anyway.
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000L);
      }
      if (exponent_negative) exponent = -exponent;
      n.end = j;
    }
  }
  n.order = (integer_digits > 0 ? integer_digits : -leading_fraction_zeros) + exponent;
  return n;
}

}  // namespace

double ParseNumber(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  if (!n.has_digits) return 0.0;

  // std::from_chars takes no "+"; it would also take "inf" and "nan", which
  // the extent found above never contains.
  std::size_t begin = n.begin;
  if (text[begin] == '+') ++begin;
  const char* first = text.data() + begin;
  const char* last = text.data() + n.end;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (n.order > 0)
      return n.negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return n.negative ? -0.0 : 0.0;
  }
  if (ec != std::errc{} || ptr != last) return 0.0;  // not reached: the extent is a number
  return value;
}

std::string FormatNumber(double value, int significant_digits) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  // A negative zero is not negative: it is written like zero.
  if (value == 0.0) return " 0";

  // Rounded to the significant digits by the library, exactly and without the
  // locale: "-d.dddddde-XX".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, significant_digits - 1);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

  const bool negative = scientific.front() == '-';
  const std::size_t e_pos = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e_pos)) {
    if (IsDigit(c)) digits.push_back(c);
  }
  const int exponent = std::atoi(std::string(scientific.substr(e_pos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text(1, negative ? '-' : ' ');
  if (exponent < -5 || exponent >= significant_digits) {
    text += digits[0];
    if (digits.size() > 1) {
      text += '.';
      text.append(digits, 1);
    }
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto integer_length = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_length) {
      text += digits;
      text.append(integer_length - digits.size(), '0');
    } else {
      text.append(digits, 0, integer_length);
      text += '.';
      text.append(digits, integer_length);
    }
  }
  return text;
}

}  // namespace calc
