#pragma once

#include "calc/calculator_sheet.h"

namespace calc {

// The natural section of seven surveyed points (txtX(k), txtY(k)), left bank
// to right bank, filled to `Depth` above its lowest point: sets Area,
// WettedPerimeter, HydraulicRadius and TopWidth, and leaves the moved points
// with the waterline points written in, in PointX and PointY. Runs inside
// GetGeometry after the common reading of the fields.
void IrregularGeometry(CalculatorSheet& sheet);

}  // namespace calc
