#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "hydraulics/rating.h"

// The depths of --rating FROM:TO:STEP.
namespace manning_flow {

// Why the text is no range, in words that follow "--rating: ".
struct RatingRangeError {
  std::string message;
};

// Reads "FROM:TO:STEP", three plain numbers (ft) joined by ":", and refuses
// a range that gives no table: a step of 0 or below, "from" above "to", more
// than 100,000 rows.
std::variant<calc::RatingRange, RatingRangeError> ReadRatingRange(std::string_view text);

}  // namespace manning_flow
