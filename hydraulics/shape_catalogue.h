#pragma once

#include <string_view>

#include "hydraulics/channel_shape.h"

// Every fact about a section shape that a word or a name is made from: the
// tool's name for it, the report's title, and how the words of a reason name
// its dimensions.
namespace calc {

struct ShapeFacts {
  ChannelShape shape;
  std::string_view name;   // "trapezoidal": manning-flow's --shape and its outputs
  std::string_view title;  // "Trapezoidal channel": the report's
  // The width field's quantity: bottom width, diameter or top width; a width
  // for the shapes that take none.
  std::string_view width_name;
  // The inputs that fix the section, as a reason asks the user to check them.
  std::string_view section_inputs;
};

namespace shape_detail {

using Shape = ChannelShape;

inline constexpr ShapeFacts kShapes[] = {
    {Shape::Rectangular, "rectangular", "Rectangular channel", "bottom width",
     "the depth and the bottom width"},
    {Shape::Triangular, "triangular", "Triangular channel", "width",
     "the depth and the side slope"},
    {Shape::Trapezoidal, "trapezoidal", "Trapezoidal channel", "bottom width",
     "the depth and the bottom width"},
    {Shape::Circular, "circular", "Circular pipe", "diameter", "the depth and the diameter"},
    {Shape::Parabolic, "parabolic", "Parabolic channel", "top width",
     "the depth and the top width"},
    {Shape::Irregular, "irregular", "Irregular section", "width",
     "the depth and the surveyed points"},
};

constexpr bool InShapeOrder() {
  for (int i = 0; i < kShapeCount; ++i) {
    if (static_cast<int>(kShapes[i].shape) != i) return false;
  }
  return std::size(kShapes) == kShapeCount;
}
static_assert(InShapeOrder());

}  // namespace shape_detail

constexpr const ShapeFacts& FactsOf(ChannelShape shape) {
  return shape_detail::kShapes[static_cast<int>(shape)];
}

inline constexpr const ShapeFacts (&kAllShapes)[kShapeCount] = shape_detail::kShapes;

}  // namespace calc
