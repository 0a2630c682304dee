#pragma once

#include <optional>

#include "calc/field.h"
#include "hydraulics/checked_arithmetic.h"

namespace calc {

// A stop of the sheet's calculations at a step that reads the number typed
// in a field: the stop names that field.
class FieldReadStop : public CalculationStop {
 public:
  FieldReadStop(const CalculationStop& stop, FieldRef field)
      : CalculationStop(stop), field_(field) {}
  FieldRef field() const { return field_; }

 private:
  FieldRef field_;
};

// Runs `read`, a step that reads the number typed in `field`; a stop of it
// is a FieldReadStop naming the field.
template <class Read>
auto ReadingField(FieldRef field, Read read) {
  try {
    return read();
  } catch (const CalculationStop& stop) {
    throw FieldReadStop(stop, field);
  }
}

}  // namespace calc
