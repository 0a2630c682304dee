#pragma once

#include "calc/calculator_sheet.h"

namespace fuzz {

// The area, wetted perimeter and hydraulic radius a Calculate shows, against
// the textbook formulas of the shape worked out in double precision from the
// dimensions the sheet read (its fields, each rounded to single precision)
// at `depth`, the depth of the section the sheet computed last. A value off
// by more than the single-precision working of the sheet's formula can lose
// fails. The surveyed section is held to R = A / P alone.
void CheckSectionResults(const calc::CalculatorSheet& sheet, calc::ChannelShape shape, float depth);

}  // namespace fuzz
