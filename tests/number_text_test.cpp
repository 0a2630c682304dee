#include "text/number_text.h"
#include "text/number_style.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace calc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
  const char* name;
  std::string text;
  double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text.substr(0, 80) << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    testing::Values(
        ParseCase{"empty", "", 0}, ParseCase{"only_blanks", "    ", 0},
        ParseCase{"only_letters", "Text1", 0}, ParseCase{"plain", "2.5", 2.5},
        ParseCase{"leading_blank", " 2.5", 2.5}, ParseCase{"leading_tab", "\t2.5", 2.5},
        ParseCase{"unit_behind", "2.5 ft", 2.5}, ParseCase{"unit_behind_integer", "12 ft", 12},
        ParseCase{"comma_ends_number", "1,5", 1}, ParseCase{"negative", "-1.5", -1.5},
        ParseCase{"blank_then_minus", " -3", -3}, ParseCase{"plus_sign", "+3", 3},
        ParseCase{"point_first", ".5", 0.5}, ParseCase{"minus_point_first", "-.25", -0.25},
        ParseCase{"trailing_point", "5.", 5}, ParseCase{"sign_alone", "-", 0},
        ParseCase{"point_alone", ".", 0}, ParseCase{"blank_inside", "1 000", 1},
        ParseCase{"exponent_written", " 1.5E+20", 1.5e20},
        ParseCase{"negative_exponent", "-2.5E-07", -2.5e-7},
        ParseCase{"lower_case_exponent", "1e3", 1000},
        ParseCase{"exponent_without_digits", "7E", 7}, ParseCase{"exponent_sign_only", "7E+", 7},
        ParseCase{"exponent_then_text", "2E2ft", 200}, ParseCase{"hex_is_not_read", "0x10", 0},
        ParseCase{"inf_is_no_number", "inf", 0}, ParseCase{"nan_is_no_number", "nan", 0},
        ParseCase{"signed_infinity_is_no_number", "-infinity", 0},
        ParseCase{"beyond_double_is_infinite", "1e400", kInf},
        ParseCase{"negative_beyond_double", "-1E+999999999999", -kInf},
        ParseCase{"below_double_is_zero", "1e-400", 0},
        ParseCase{"zero_with_huge_exponent", "0e99999", 0},
        // More digits than any exponent that an order of magnitude alone
        // could tell apart: 10^1000001 x 10^-1000400 and 10^-1000002 x 10^1000400.
        ParseCase{"long_integer_with_a_longer_negative_exponent",
                  "1" + std::string(1'000'001, '0') + "e-1000400", 0},
        ParseCase{"long_fraction_with_a_longer_positive_exponent",
                  "0." + std::string(1'000'001, '0') + "1e+1000400", kInf},
        ParseCase{"largest_float", "3.4028235E+38", 3.4028235e38}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ParseNumber, ReadsLongDigitStrings) {
  EXPECT_EQ(ParseNumber(std::string(400, '9')), kInf);
  EXPECT_EQ(ParseNumber("-" + std::string(400, '9') + " ft"), -kInf);
  EXPECT_EQ(ParseNumber("0." + std::string(500, '0') + "1"), 0.0);
  EXPECT_DOUBLE_EQ(ParseNumber("0." + std::string(30, '0') + "125"), 1.25e-31);
}

struct FormatCase {
  const char* name;
  double value;
  int digits;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheNumberText) {
  const FormatCase& c = GetParam();
  const double value = c.digits == kSingleDigits ? static_cast<float>(c.value) : c.value;
  EXPECT_EQ(FormatNumber(value, c.digits), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    testing::Values(
        FormatCase{"integer_single", 2, 7, " 2"}, FormatCase{"negative_single", -1.5, 7, "-1.5"},
        FormatCase{"third_single", 10.0 / 3.0, 7, " 3.333333"},
        FormatCase{"third_double", 10.0 / 3.0, 15, " 3.33333333333333"},
        FormatCase{"diameter_double", 4 / 0.938, 15, " 4.26439232409382"},
        FormatCase{"zero", 0, 7, " 0"}, FormatCase{"negative_zero", -0.0, 7, " 0"},
        FormatCase{"negative_zero_double", -0.0, 15, " 0"},
        FormatCase{"below_one_has_leading_zero", 0.25, 7, " 0.25"},
        FormatCase{"small_fraction", 0.00005921503, 7, " 0.00005921503"},
        FormatCase{"smallest_plain", 1e-5, 7, " 0.00001"},
        FormatCase{"below_plain_range", 1.2345e-6, 7, " 1.2345E-06"},
        FormatCase{"negative_small", -2.5e-7, 7, "-2.5E-07"},
        FormatCase{"largest_plain_single", 9999999, 7, " 9999999"},
        FormatCase{"first_exponent_single", 10000000, 7, " 1E+07"},
        FormatCase{"rounds_up_into_exponent", 99999996, 7, " 1E+08"},
        FormatCase{"large_single", 1.5e20, 7, " 1.5E+20"},
        FormatCase{"largest_float", std::numeric_limits<float>::max(), 7, " 3.402823E+38"},
        FormatCase{"smallest_float", std::numeric_limits<float>::denorm_min(), 7, " 1.401298E-45"},
        FormatCase{"large_double", 1e300, 15, " 1E+300"},
        FormatCase{"integer_part_and_fraction", 123456.7, 7, " 123456.7"},
        FormatCase{"trailing_zeros_of_integer", 1200, 7, " 1200"},
        FormatCase{"negative_fraction", -0.001, 7, "-0.001"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The written decimal as the C library reads it back, for comparison.
double WrittenDecimal(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  return std::strtod(buffer, nullptr);
}

TEST(NumberTextRoundTrip, ReadsBackTheWrittenDecimalAcrossTheFloatRange) {
  // Every 65537th bit pattern: all exponents, normal and subnormal, both signs.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const std::string text = FormatSingle(value);
    const double read = ParseNumber(text);
    ASSERT_EQ(read, WrittenDecimal(value, kSingleDigits)) << text;
    // Written again after storing, the number keeps its text.
    ASSERT_EQ(FormatSingle(static_cast<float>(read)), text) << text;
  }
}

TEST(ParseNumber, RoundsLikeTheCLibraryForEveryLengthOfMantissa) {
  // Short mantissas with small powers of ten are read without the library;
  // longer ones, or larger powers, through it. Both must round alike.
  std::uint64_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const int digits = 1 + static_cast<int>((state >> 33) % 20);
    const int point = static_cast<int>((state >> 13) % static_cast<unsigned>(digits + 1));
    const int exponent = static_cast<int>((state >> 40) % 61) - 30;
    std::string text;
    std::uint64_t digit_source = state;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + digit_source % 10);
      digit_source = digit_source / 10 + (state >> 7);
    }
    text += "E" + std::to_string(exponent);
    ASSERT_EQ(ParseNumber(text), std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(NumberTextRoundTrip, ReadsBackTheWrittenDecimalOfDoubles) {
  for (const double value : {4 / 0.938, 1e-300, -7.25e-200, 1.7976931348623157e308, 1e15 - 1, 1e15,
                             0.1 + 0.2, -123.456e100}) {
    const std::string text = FormatDouble(value);
    EXPECT_EQ(ParseNumber(text), WrittenDecimal(value, kDoubleDigits)) << text;
  }
}

// Qt sets the process locale from the environment; a window in a comma
// locale must still read and write ".".
TEST(NumberTextLocale, IgnoresACommaLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing; the project's setup script generates it";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  char proof[16];
  std::snprintf(proof, sizeof proof, "%.1f", 2.5);
  ASSERT_STREQ(proof, "2,5") << "the comma locale is not in force";

  EXPECT_EQ(FormatSingle(2.5f), " 2.5");
  EXPECT_EQ(FormatDouble(4 / 0.938), " 4.26439232409382");
  EXPECT_EQ(FormatSingle(1.5e20f), " 1.5E+20");
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_EQ(ParseNumber("2,5"), 2.0);
  EXPECT_EQ(ParseNumber("1.5E+20"), 1.5e20);

  std::setlocale(LC_ALL, previous.c_str());
}

TEST(SignificantText, RoundsToTheDigitsAndWritesPlainDecimalsOnPaper) {
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {1.099189394, 4, "1.099"},
      {0.5742908594, 4, "0.5743"},
      {0.19100004, 4, "0.191"},  // no trailing zeros
      {282.8427125, 4, "282.8"},
      {20, 4, "20"},
      {12345.6, 4, "12350"},  // not 1.235e+04
      {-12345.6, 2, "-12000"},
      {9999.6, 4, "10000"},
      {9.87654321e9, 3, "9880000000"},
      {1.5e10, 4, "1.5e+10"},
      {0.00012345, 3, "0.000123"},
      {0.000012345, 3, "1.23e-05"},
      {1.099189394, 7, "1.099189"},
      {1.099189394, 1, "1"},
      {-0.0, 4, "0"},
      {kInf, 4, "inf"},
      {std::nan(""), 4, "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.value << " to " << c.digits;
  }
}

}  // namespace
}  // namespace calc
