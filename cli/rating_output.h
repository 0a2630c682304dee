#pragma once

#include <string>
#include <vector>

#include "hydraulics/rating.h"

// What --rating writes: the rating table of one section at its slope and n.
namespace manning_flow {

// An aligned table: a line of captions, a line of units, then a row a depth,
// the numbers to `digits` significant digits. A row above the crown or the
// bank ends in "[1]", and a note after the table says what that marks.
std::string RatingTextTable(const calc::RatingBasis& basis,
                            const std::vector<calc::RatingRow>& rows, int digits);

// One JSON object: the section, slope, n and range the table is of, then
// "rating", an array of one object a row with every column's key, a number
// or null (the Froude number at a depth of 0), and "mark", the row's limit
// words or null. Numbers read back exactly. Ends in a line feed.
std::string RatingJson(const calc::RatingBasis& basis, const calc::RatingRange& range,
                       const std::vector<calc::RatingRow>& rows);

}  // namespace manning_flow
