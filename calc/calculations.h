#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "calc/field.h"
#include "hydraulics/calculation.h"

// Which of the window's fields each calculation reads and shows: the table
// that the sheet's calculations, the window's colouring of the fields and
// the messages read.
namespace calc {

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

// A calculation with the fields the window gives and shows for it.
struct CalculationFields : Calculation {
  // The flow fields given, in the order the window marks them as inputs.
  FieldList given;
  // The flow fields shown as results before the section's, in order; a depth
  // search shows the shape's depth field before them.
  FieldList shown;
};

// The seven calculations, in the order of CalculationMode.
std::span<const CalculationFields> AllCalculationFields();
const CalculationFields& FieldsOf(CalculationMode mode);

}  // namespace calc
