#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "calc/field.h"

// What each of the seven calculations is given and what it finds: the one
// table that the core, the window's colouring of the fields, the messages and
// the fuzzer read.
namespace calc {

// The flow quantity a calculation is given besides slope and n, or depth.
enum class GivenFlow { None, Velocity, Discharge };

// What a calculation solves Manning's equation for.
enum class Unknown { Velocity, Depth, Slope, ManningN };

// A few fields in a fixed order.
struct FieldList {
  static constexpr std::size_t kMostFields = 3;
  std::array<FieldRef, kMostFields> items{};
  int count = 0;

  constexpr const FieldRef* begin() const { return items.data(); }
  constexpr const FieldRef* end() const { return items.data() + count; }
  constexpr bool Contains(FieldRef field) const {
    for (const FieldRef& f : *this) {
      if (f == field) return true;
    }
    return false;
  }
};

struct Calculation {
  CalculationMode mode;
  // The flow fields given, in the order the window marks them as inputs.
  FieldList given;
  // Whether the depth of the selected shape is given (otherwise it is found).
  bool depth_given;
  Unknown unknown;
  GivenFlow flow;
  // The flow fields shown as results before the section's, in order; a depth
  // search shows the shape's depth field before them.
  FieldList shown;

  constexpr bool FindsDepth() const { return unknown == Unknown::Depth; }
};

// The seven calculations, in the order of CalculationMode.
std::span<const Calculation> Calculations();
const Calculation& CalculationOf(CalculationMode mode);

}  // namespace calc
