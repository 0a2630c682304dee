#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "hydraulics/channel_shape.h"

// Every fact about a section shape that a word or a name is made from: the
// tool's name for it, the report's title, the dimensions it takes, and how
// the words of a reason name them.
namespace calc {

// A dimension of a section besides its depth.
enum class Dimension {
  BottomWidth,
  SideSlope,  // horizontal per vertical
  Diameter,
  TopWidth,  // the parabola's, at the depth that fixes it
  Points,    // the surveyed stations and elevations
};

// The dimensions a shape takes, in the order its inputs are listed.
struct Dimensions {
  static constexpr std::size_t kMost = 2;
  std::array<Dimension, kMost> items{};
  std::size_t count = 0;

  constexpr const Dimension* begin() const { return items.data(); }
  constexpr const Dimension* end() const { return items.data() + count; }
  constexpr bool Contains(Dimension dimension) const {
    for (Dimension d : *this) {
      if (d == dimension) return true;
    }
    return false;
  }
};

struct ShapeFacts {
  ChannelShape shape;
  std::string_view name;   // "trapezoidal": manning-flow's --shape and its outputs
  std::string_view title;  // "Trapezoidal channel": the report's
  // The width field's quantity: bottom width, diameter or top width; a width
  // for the shapes that take none.
  std::string_view width_name;
  // The inputs that fix the section, as a reason asks the user to check them.
  std::string_view section_inputs;
  // The parabola is fixed by its top width at a depth of its own as well.
  Dimensions dimensions;
};

namespace shape_detail {

using Shape = ChannelShape;
using D = Dimension;

inline constexpr ShapeFacts kShapes[] = {
    {Shape::Rectangular,
     "rectangular",
     "Rectangular channel",
     "bottom width",
     "the depth and the bottom width",
     {{D::BottomWidth}, 1}},
    {Shape::Triangular,
     "triangular",
     "Triangular channel",
     "width",
     "the depth and the side slope",
     {{D::SideSlope}, 1}},
    {Shape::Trapezoidal,
     "trapezoidal",
     "Trapezoidal channel",
     "bottom width",
     "the depth and the bottom width",
     {{D::BottomWidth, D::SideSlope}, 2}},
    {Shape::Circular,
     "circular",
     "Circular pipe",
     "diameter",
     "the depth and the diameter",
     {{D::Diameter}, 1}},
    {Shape::Parabolic,
     "parabolic",
     "Parabolic channel",
     "top width",
     "the depth and the top width",
     {{D::TopWidth}, 1}},
    {Shape::Irregular,
     "irregular",
     "Irregular section",
     "width",
     "the depth and the surveyed points",
     {{D::Points}, 1}},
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
