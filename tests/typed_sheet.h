#pragma once

#include <vector>

#include "calc/calculator_sheet.h"

// A sheet as a user leaves it before pressing "Calculate": a shape and a
// calculation chosen and some fields typed over.
namespace calc {

struct Typed {
  FieldRef field;
  const char* text;
};

inline CalculatorSheet TypedSheet(ChannelShape shape, CalculationMode mode,
                                  const std::vector<Typed>& typed) {
  CalculatorSheet sheet;
  sheet.SelectShape(shape);
  sheet.SelectMode(mode);
  for (const Typed& t : typed) sheet.SetText(t.field, t.text);
  return sheet;
}

}  // namespace calc
