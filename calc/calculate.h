#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"
#include "calc/depth_search.h"
#include "hydraulics/stop_reason.h"

namespace calc {

struct CalculationOutcome {
  bool ok = true;                        // the calculation ran to its end
  StopReason reason = StopReason::None;  // the step that stopped it
  FaultKind fault = FaultKind::None;     // the arithmetic fault there, if any
  std::string message;                   // plain words for the user; empty when ok
  // How the depth search of modes 1 and 2 went, also when it stopped.
  std::optional<DepthSearchResult> search;
  // Trial depths tried by a depth search; 0 for the other calculations.
  int trials() const { return search ? search->trials : 0; }
  // The one field whose value stopped the calculation, which the window
  // selects once the user has read the message; none when the stop has no
  // single cause among the inputs.
  std::optional<FieldRef> culprit;
};

// What a caller may set for one Calculate besides the sheet.
struct CalculateOptions {
  int trial_budget = kMaxDepthTrials;  // the most trials a depth search may make
};

// The "Calculate" button: solves Manning's equation for what the selected
// calculation asks on the selected shape, and shows every quantity it finds
// as a result. It stops at the first arithmetic fault; what it wrote before
// stays written.
CalculationOutcome Calculate(CalculatorSheet& sheet, const CalculateOptions& options = {});

// Fixes the parabola of the parabolic section, ParabolaK = T^2 / y, from the
// top width and depth as typed. Throws CalculationStop on a depth of 0.
void PrepareParabola(CalculatorSheet& sheet);

// The last step of every calculation: area, wetted perimeter and hydraulic
// radius shown as results.
void ShowSectionResults(CalculatorSheet& sheet);

}  // namespace calc
