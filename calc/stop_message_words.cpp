#include "calc/stop_message_words.h"

#include "calc/number_text.h"

namespace calc {

const char* WidthName(ChannelShape shape) {
  switch (shape) {
    case ChannelShape::Rectangular:
    case ChannelShape::Trapezoidal:
      return "bottom width";
    case ChannelShape::Circular:
      return "diameter";
    case ChannelShape::Parabolic:
      return "top width";
    case ChannelShape::Triangular:
    case ChannelShape::Irregular:
      break;
  }
  return "width";
}

const char* SectionInputs(ChannelShape shape) {
  switch (shape) {
    case ChannelShape::Rectangular:
    case ChannelShape::Trapezoidal:
      return "the depth and the bottom width";
    case ChannelShape::Triangular:
      return "the depth and the side slope";
    case ChannelShape::Circular:
      return "the depth and the diameter";
    case ChannelShape::Parabolic:
      return "the depth and the top width";
    case ChannelShape::Irregular:
      return "the depth and the surveyed points";
  }
  return "the depth";
}

// Why a section has no flow area, for the shapes whose area can be 0.
CauseWords WhyAreaIsZero(const CalculatorSheet& s, ChannelShape shape) {
  if (s.Depth == 0) return {"the depth is 0", txtDepth(shape)};
  if (shape == ChannelShape::Triangular && s.SideSlope == 0) {
    return {"the side slope is 0", Text2(shape)};
  }
  if (s.Width == 0 && shape != ChannelShape::Triangular) {
    return {std::string("the ") + WidthName(shape) + " is 0", txtWidth(shape)};
  }
  return {std::string("check ") + SectionInputs(shape), std::nullopt};
}

CauseWords WhyPerimeterIsZero(const CalculatorSheet& s, ChannelShape shape) {
  switch (shape) {
    case ChannelShape::Rectangular:
    case ChannelShape::Trapezoidal:
      if (s.Depth == 0 && s.Width == 0) return {"depth and width are both 0", std::nullopt};
      return {"check the depth and the bottom width", std::nullopt};
    case ChannelShape::Circular:
      if (s.Width == 0) return {"the diameter is 0", txtWidth(shape)};
      if (s.Depth == 0) return {"the depth is 0", txtDepth(shape)};
      break;
    case ChannelShape::Triangular:
      if (s.Depth == 0) return {"the depth is 0", txtDepth(shape)};
      break;
    case ChannelShape::Irregular:
      if (s.Depth == 0) {
        return {"the depth is 0 and the lowest point has no flat bottom beside it",
                txtDepth(shape)};
      }
      break;
    case ChannelShape::Parabolic:
      break;
  }
  return {"check " + std::string(SectionInputs(shape)), std::nullopt};
}

std::string TooLarge(const std::string& quantity, const std::string& hint) {
  return quantity + " is too large to calculate with: " + hint + ".";
}

std::string NegativeRadius(const std::string& quantity) {
  return quantity +
         " cannot be computed: the hydraulic radius is below 0 (check for a negative depth or "
         "width).";
}

std::string NumberWords(float value) {
  std::string text = FormatSingle(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace calc
