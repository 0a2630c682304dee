#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"

// Words shared by the messages of stopped calculations.
namespace calc {

// Words and the field they name as the cause, if one.
struct CauseWords {
  std::string words;
  std::optional<FieldRef> field;
};

// "bottom width", "diameter", "top width" or "width".
const char* WidthName(ChannelShape shape);
// The inputs that fix a section, as "the depth and the bottom width".
const char* SectionInputs(ChannelShape shape);
// Why the section in the working variables has no flow area, as "the side slope is 0".
CauseWords WhyAreaIsZero(const CalculatorSheet& s, ChannelShape shape);
// Why the section in the working variables has no wetted perimeter.
CauseWords WhyPerimeterIsZero(const CalculatorSheet& s, ChannelShape shape);
// "<quantity> is too large to calculate with: <hint>."
std::string TooLarge(const std::string& quantity, const std::string& hint);
// "<quantity> cannot be computed: the hydraulic radius is below 0 (...)."
std::string NegativeRadius(const std::string& quantity);
// A number as the fields show it, without the blank before a positive one.
std::string NumberWords(float value);

}  // namespace calc
