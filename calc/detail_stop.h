#pragma once

#include <string>
#include <utility>

#include "calc/checked_arithmetic.h"

namespace calc {

// Why a quantity of the flow details has no value: the step and the input at
// fault, as a stop of the window's calculations names them, with the
// quantity that could not be computed, as it begins a sentence ("The
// velocity", "Manning's n"), and, where the words give one, the bound the
// input went past.
class DetailStop : public CalculationStop {
 public:
  DetailStop(StopReason step, FaultyOperand operand, std::string quantity, double bound = 0)
      : CalculationStop(step, FaultKind::None, operand),
        quantity_(std::move(quantity)),
        bound_(bound) {}
  const std::string& quantity() const { return quantity_; }
  double bound() const { return bound_; }

 private:
  std::string quantity_;
  double bound_;
};

}  // namespace calc
