#pragma once

#include "calc/calculator_sheet.h"
#include "tests/fuzz/rounding_bound.h"

namespace fuzz {

// The area and wetted perimeter of a regular shape by its textbook formulas
// in double precision, each with the bound of the sheet's single-precision
// working of its own formula, from the dimensions as the sheet holds them.
struct SheetSection {
  Bounded area;
  Bounded perimeter;
};
SheetSection RegularSection(calc::ChannelShape shape, float depth, float width, float side_slope,
                            float sheet_pi);

// The area, wetted perimeter and hydraulic radius a Calculate shows, against
// the textbook formulas of the shape worked out in double precision from the
// dimensions the sheet read (its fields, each rounded to single precision)
// at `depth`, the depth of the section the sheet computed last. A value off
// by more than the single-precision working of the sheet's formula can lose
// fails. The surveyed section is held to R = A / P alone.
void CheckSectionResults(const calc::CalculatorSheet& sheet, calc::ChannelShape shape, float depth);

}  // namespace fuzz
