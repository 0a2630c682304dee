#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/strict_number.h"

namespace {

using calc::NumberFault;
using calc::ParseStrictNumber;
using calc::WriteNumber;

struct Accepted {
  const char* text;
  double value;
};

TEST(StrictNumber, ReadsEveryPlainDecimalForm) {
  const Accepted cases[] = {
      {"2", 2},        {"0.5", 0.5},
      {"-1", -1},      {".5", 0.5},
      {"5.", 5},       {"1.5e-3", 1.5e-3},
      {"1E3", 1000},   {"2e+2", 200},
      {"-0", -0.0},    {"007", 7},
      {"0e999999", 0}, {"1e-300", 1e-300},
      {"0.1", 0.1},    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const Accepted& c : cases) {
    const auto number = ParseStrictNumber(c.text);
    ASSERT_TRUE(number.value.has_value()) << c.text;
    EXPECT_EQ(*number.value, c.value) << c.text;
    EXPECT_EQ(std::signbit(*number.value), std::signbit(c.value)) << c.text;
  }
}

struct Refused {
  std::string text;
  NumberFault fault;
};

TEST(StrictNumber, RefusesEveryOtherText) {
  const Refused cases[] = {
      {"", NumberFault::NotPlain},          {"nan", NumberFault::NotPlain},
      {"NaN", NumberFault::NotPlain},       {"inf", NumberFault::NotPlain},
      {"-infinity", NumberFault::NotPlain}, {"0x10", NumberFault::NotPlain},
      {"+1", NumberFault::NotPlain},        {"1,5", NumberFault::NotPlain},
      {"4ft", NumberFault::NotPlain},       {" 2", NumberFault::NotPlain},
      {"2 ", NumberFault::NotPlain},        {".", NumberFault::NotPlain},
      {"-", NumberFault::NotPlain},         {"1e", NumberFault::NotPlain},
      {"1e+", NumberFault::NotPlain},       {"e5", NumberFault::NotPlain},
      {"1.2.3", NumberFault::NotPlain},     {"--1", NumberFault::NotPlain},
      {"1d0", NumberFault::NotPlain},       {std::string("1\0", 2), NumberFault::NotPlain},
      {"\xd9\xa3", NumberFault::NotPlain},  // an Arabic-Indic digit three
      {"1e400", NumberFault::OutOfRange},   {"-1e400", NumberFault::OutOfRange},
      {"1e-400", NumberFault::OutOfRange},
  };
  for (const Refused& c : cases) {
    const auto number = ParseStrictNumber(c.text);
    EXPECT_FALSE(number.value.has_value()) << c.text;
    EXPECT_EQ(number.fault, c.fault) << c.text;
  }
}

TEST(StrictNumber, WritesTheShortestTextThatReadsBack) {
  const std::pair<double, const char*> cases[] = {
      {2, "2"},
      {0.1, "0.1"},
      {-1.5, "-1.5"},
      {1e21, "1e+21"},
      {1e-7, "1e-07"},
      {-0.0, "0"},
      {1.0 / 3, "0.3333333333333333"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(WriteNumber(value), text) << text;
  for (double value : {0.1 + 0.2, 6.02214076e23, 5e-324, 1.7976931348623157e308, 59.8089410410}) {
    const auto back = ParseStrictNumber(WriteNumber(value));
    ASSERT_TRUE(back.value.has_value()) << WriteNumber(value);
    EXPECT_EQ(*back.value, value) << WriteNumber(value);
  }
}

}  // namespace
