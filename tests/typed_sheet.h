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

// Every field of the sheet, each array in turn.
inline std::vector<FieldRef> AllFields() {
  std::vector<FieldRef> fields;
  for (FieldArray array : kFieldArrays) {
    const IndexRange range = IndexRangeOf(array);
    for (int i = range.first; i <= range.last; ++i) fields.push_back({array, i});
  }
  return fields;
}

}  // namespace calc
