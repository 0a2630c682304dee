#pragma once

#include "calc/calculator_sheet.h"
#include "hydraulics/section_geometry.h"

namespace calc {

// The section of the sheet in its working variables, for a geometry to fill.
// Starts from the sheet's section and writes it back however the geometry
// ends, so that a stop keeps what was computed before it.
class SheetSection {
 public:
  explicit SheetSection(CalculatorSheet& s)
      : s_(s), section_{s.Area, s.WettedPerimeter, s.HydraulicRadius, s.TopWidth} {}
  ~SheetSection() {
    s_.Area = section_.area;
    s_.WettedPerimeter = section_.wetted_perimeter;
    s_.HydraulicRadius = section_.hydraulic_radius;
    s_.TopWidth = section_.top_width;
  }
  SheetSection(const SheetSection&) = delete;
  SheetSection& operator=(const SheetSection&) = delete;

  Section<float>& section() { return section_; }

 private:
  CalculatorSheet& s_;
  Section<float> section_;
};

}  // namespace calc
