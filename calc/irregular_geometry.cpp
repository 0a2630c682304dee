#include "calc/irregular_geometry.h"

#include "calc/sheet_section.h"
#include "hydraulics/irregular_section.h"

// The sheet's natural section: the points read into the working variables and
// the section computed on them in single precision.
namespace calc {

void IrregularGeometry(CalculatorSheet& s) {
  for (int k = kFirstSurveyedPoint; k <= kLastSurveyedPoint; ++k) {
    s.PointX[k] = s.ReadSingle(txtX(k), StopReason::ReadPoint);
    s.PointY[k] = s.ReadSingle(txtY(k), StopReason::ReadPoint);
  }
  SheetSection out(s);
  IrregularSection(RoundToSingle{s.Pi}, s.PointX, s.PointY, s.Depth, out.section());
}

}  // namespace calc
