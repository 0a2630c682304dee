#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  // Every digit of the mantissa as one integer, when there are at most 19 of
  // them, and the power of ten that scales it to the value.
  bool mantissa_exact = false;
  std::uint64_t mantissa = 0;
  long scale = 0;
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
  long fraction_digits = 0;
  constexpr std::size_t kExactDigits = 19;  // 10^19 - 1 fits in 64 bits
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    if (text[i] != '0') seen_nonzero = true;
    if (seen_nonzero) ++integer_digits;
    if (digits < kExactDigits) n.mantissa = n.mantissa * 10 + static_cast<unsigned>(text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits, ++fraction_digits) {
      if (text[i] != '0') seen_nonzero = true;
      if (!seen_nonzero) ++leading_fraction_zeros;
      if (digits < kExactDigits) {
        n.mantissa = n.mantissa * 10 + static_cast<unsigned>(text[i] - '0');
      }
    }
  }
  if (digits == 0) return n;
  n.mantissa_exact = digits <= kExactDigits;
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
      // Saturate far beyond the length of any text that memory can hold: the
      // saturated exponent still outweighs every count of digits, so the
      // order keeps the sign that tells overflow from underflow.
      constexpr long kExponentCap = 100'000'000'000'000'000L;
      static_assert(kExponentCap <= (std::numeric_limits<long>::max() - 9) / 10);
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentCap);
      }
      if (exponent_negative) exponent = -exponent;
      n.end = j;
    }
  }
  n.order = (integer_digits > 0 ? integer_digits : -leading_fraction_zeros) + exponent;
  n.scale = exponent - fraction_digits;
  return n;
}

}  // namespace

double ParseNumber(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  if (!n.has_digits) return 0.0;

  // The common short texts without a library call: an integer of at most 53
  // bits and a power of ten up to 10^22 are both exact doubles, so one
  // multiplication or division rounds the value correctly.
  constexpr std::uint64_t kExactInteger = std::uint64_t{1} << 53;
  constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n.mantissa_exact && n.mantissa <= kExactInteger && n.scale >= -22 && n.scale <= 22) {
    const double m = static_cast<double>(n.mantissa);
    const double power = kPowersOfTen[std::abs(n.scale)];
    const double magnitude = n.scale < 0 ? m / power : m * power;
    return n.negative ? -magnitude : magnitude;
  }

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

std::size_t ParsedLength(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  return n.has_digits ? n.end : 0;
}

std::string FormatNumber(double value, int significant_digits) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  // A negative zero is not negative: it is written like zero.
  if (value == 0.0) return " 0";

  // Rounded to the significant digits by the library, exactly and without the
  // locale: "-d.dddddde-XX".
  char scientific[64];
  const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                        std::chars_format::scientific, significant_digits - 1)
                              .ptr;

  const bool negative = scientific[0] == '-';
  char digits[32];
  int digit_count = 0;
  const char* p = scientific + (negative ? 1 : 0);
  for (; p < end && *p != 'e'; ++p) {
    if (IsDigit(*p)) digits[digit_count++] = *p;
  }
  ++p;  // the 'e'
  const bool exponent_negative = *p == '-';
  int exponent = 0;
  for (++p; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  if (exponent_negative) exponent = -exponent;
  while (digit_count > 1 && digits[digit_count - 1] == '0') --digit_count;

  // At most: sign, 15 digits, a point and "E-308", or "0." and five zeros.
  char out[48];
  int n = 0;
  out[n++] = negative ? '-' : ' ';
  if (exponent < -5 || exponent >= significant_digits) {
    out[n++] = digits[0];
    if (digit_count > 1) {
      out[n++] = '.';
      for (int i = 1; i < digit_count; ++i) out[n++] = digits[i];
    }
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100) out[n++] = static_cast<char>('0' + magnitude / 100);
    out[n++] = static_cast<char>('0' + magnitude / 10 % 10);
    out[n++] = static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -exponent - 1; ++i) out[n++] = '0';
    for (int i = 0; i < digit_count; ++i) out[n++] = digits[i];
  } else {
    const int integer_length = exponent + 1;
    for (int i = 0; i < std::max(digit_count, integer_length); ++i) {
      if (i == integer_length) out[n++] = '.';
      out[n++] = i < digit_count ? digits[i] : '0';
    }
  }
  std::string text(out, static_cast<std::size_t>(n));
  return text;
}

}  // namespace calc
