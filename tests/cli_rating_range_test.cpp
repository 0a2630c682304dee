#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "cli/rating_range.h"

namespace {

using manning_flow::RatingRangeError;
using manning_flow::ReadRatingRange;

struct GoodRange {
  const char* text;
  double from;
  double to;
  double step;
};

TEST(RatingRange, ReadsThreePlainNumbers) {
  const GoodRange cases[] = {
      {"0:10:0.5", 0, 10, 0.5},     {"0:10:0.01", 0, 10, 0.01},
      {"1.5:1.5:1", 1.5, 1.5, 1},  // one row
      {"2:3:5", 2, 3, 5},          // a step past "to" still gives "from"
      {"0:1e1:25e-2", 0, 10, 0.25}, {"-0:1:1", 0, 1, 1},
  };
  for (const GoodRange& c : cases) {
    const auto read = ReadRatingRange(c.text);
    ASSERT_TRUE(std::holds_alternative<calc::RatingRange>(read))
        << c.text << ": " << std::get<RatingRangeError>(read).message;
    const calc::RatingRange range = std::get<calc::RatingRange>(read);
    EXPECT_EQ(range.from, c.from) << c.text;
    EXPECT_EQ(range.to, c.to) << c.text;
    EXPECT_EQ(range.step, c.step) << c.text;
  }
}

struct BadRange {
  const char* text;
  const char* message;
};

TEST(RatingRange, RefusesWithTheFaultInWords) {
  const BadRange cases[] = {
      // Not three parts.
      {"", "\"\" is not FROM:TO:STEP, three depths in ft joined by \":\", such as 0:10:0.5"},
      {"0:10",
       "\"0:10\" is not FROM:TO:STEP, three depths in ft joined by \":\", such as 0:10:0.5"},
      {"0:10:1:",
       "\"0:10:1:\" is not FROM:TO:STEP, three depths in ft joined by \":\", such as "
       "0:10:0.5"},
      {"0;10;1",
       "\"0;10;1\" is not FROM:TO:STEP, three depths in ft joined by \":\", such as "
       "0:10:0.5"},
      // A part that is no plain number, named.
      {":10:1", "\"from\", \"\", is not a plain number such as 2, 0.5 or 1.5e-3"},
      {"0:ten:1", "\"to\", \"ten\", is not a plain number such as 2, 0.5 or 1.5e-3"},
      {"0:10:+1", "the step, \"+1\", is not a plain number such as 2, 0.5 or 1.5e-3"},
      {"0:10:nan", "the step, \"nan\", is not a plain number such as 2, 0.5 or 1.5e-3"},
      {"0:10 :1", "\"to\", \"10 \", is not a plain number such as 2, 0.5 or 1.5e-3"},
      {"0:1e400:1", "\"to\", \"1e400\", is out of the range of numbers"},
      // Numbers that give no table.
      {"0:10:0", "the step is 0 or below"},
      {"0:10:-0.5", "the step is 0 or below"},
      {"5:1:1", "\"from\" is above \"to\""},
      {"0:10:0.0001", "the range gives 100,001 rows; a table holds at most 100,000"},
  };
  for (const BadRange& c : cases) {
    const auto read = ReadRatingRange(c.text);
    ASSERT_TRUE(std::holds_alternative<RatingRangeError>(read)) << c.text;
    EXPECT_EQ(std::get<RatingRangeError>(read).message, c.message) << c.text;
  }
}

TEST(RatingRange, TheLargestTableIsAllowed) {
  // 0, 0.0001, ..., 9.9999: exactly 100,000 rows.
  EXPECT_TRUE(std::holds_alternative<calc::RatingRange>(ReadRatingRange("0:9.9999:0.0001")));
  EXPECT_TRUE(std::holds_alternative<calc::RatingRange>(ReadRatingRange("0:99999:1")));
  EXPECT_TRUE(std::holds_alternative<RatingRangeError>(ReadRatingRange("0:100000:1")));
}

}  // namespace
