#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "calc/calculate.h"
#include "tests/typed_sheet.h"
#include "text/number_text.h"

namespace calc {

// One Calculate of a depth search and every trial depth it wrote into the
// selected shape's depth field.
struct SearchRun {
  CalculationOutcome outcome;
  std::vector<double> trial_depths;
};

// The stops after which the search has put back the depth typed.
inline bool RestoresTheDepthTyped(StopReason reason) {
  return reason == StopReason::NoDepthGivenTooLarge || reason == StopReason::NoDepthGivenTooSmall ||
         reason == StopReason::TrialBudgetSpent;
}

// Runs the calculation on `sheet` with `typed` typed over it. Whatever the
// case, no march may try a section at or below zero depth.
inline SearchRun Search(CalculatorSheet& sheet, ChannelShape shape, CalculationMode mode,
                        const std::vector<Typed>& typed, const CalculateOptions& options = {}) {
  sheet.SelectShape(shape);
  sheet.SelectMode(mode);
  for (const Typed& t : typed) sheet.SetText(t.field, t.text);
  SearchRun run;
  sheet.SetFieldObserver([&run, &sheet, shape](FieldRef field, FieldChange change) {
    if (field == txtDepth(shape) && change == FieldChange::Text) {
      run.trial_depths.push_back(ParseNumber(sheet.Text(field)));
    }
  });
  run.outcome = Calculate(sheet, options);
  sheet.SetFieldObserver(nullptr);
  // The last text is then the depth found or the depth typed, not a trial.
  const bool last_is_no_trial = run.outcome.ok || RestoresTheDepthTyped(run.outcome.reason);
  if (last_is_no_trial && !run.trial_depths.empty()) run.trial_depths.pop_back();
  for (std::size_t i = 0; i < run.trial_depths.size(); ++i) {
    EXPECT_GT(run.trial_depths[i], 0.0) << "trial " << i + 1 << " of " << run.trial_depths.size();
  }
  return run;
}

}  // namespace calc
