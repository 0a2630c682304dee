#pragma once

#include <optional>

#include "calc/calculator_sheet.h"
#include "hydraulics/checked_arithmetic.h"

namespace calc {

// Neither depth search goes past this depth: a channel deeper than 1000 ft is
// no open channel these calculations are meant for, and the bound is what
// keeps a search that meets no change of sign from marching on for ever.
inline constexpr float kDepthSearchLimit = 1000.0f;

// The most trials one FindDepth makes unless its caller sets another budget.
// Each of the three marches (critical depth, normal depth upwards, normal
// depth downwards) covers at most the 2000 half-foot steps up to the depth
// limit, and a search that reaches both ends makes about 4000; the budget is
// a guard against a section whose residual keeps changing its mind, not a
// limit an ordinary search meets.
inline constexpr int kMaxDepthTrials = 5000;

// A normal depth is found when the Manning residual of a trial is within the
// tolerance, or when the step has been halved below the smallest step next to
// a change of sign.
inline constexpr float kNormalTolerance = 0.0001f;
inline constexpr float kSmallestStep = 0.001f;

// How a march of the depth search ended.
enum class SearchEnding {
  Found,              // it closed in on the depth it looks for
  DepthLimitReached,  // its next trial would lie above the depth limit, or at zero going down
  NoProgress,         // its step no longer changes the depth
  TrialBudgetSpent,   // the search has made every trial it may
  NoRootAbove,        // the residual is shown to keep its sign at every depth above
};

// What one FindDepth did.
struct DepthSearchResult {
  // The ending of the march that decided the search; none when the search
  // stopped before (an arithmetic fault, or a given value not above 0).
  std::optional<SearchEnding> ending;
  // How each march ended; none for a march not run, or stopped by a fault.
  std::optional<SearchEnding> critical_march;
  std::optional<SearchEnding> upward_march;
  std::optional<SearchEnding> downward_march;
  int trials = 0;              // every trial made
  float last_trial_depth = 0;  // 0 before the first trial
  float depth = 0;             // the normal depth shown, once found
  // The Manning residual of the last trial and the step of the march that
  // decided the search: a found depth has the one within kNormalTolerance or
  // the other below kSmallestStep.
  float last_residual = 0;
  float last_step = 0;
};

// A stop of the depth search, with what the search had done when it stopped
// and the field its step was reading, where it read one.
class DepthSearchStop : public CalculationStop {
 public:
  DepthSearchStop(const CalculationStop& stop, std::optional<FieldRef> field_read,
                  const DepthSearchResult& search)
      : CalculationStop(stop), field_read_(field_read), search_(search) {}
  std::optional<FieldRef> field_read() const { return field_read_; }
  const DepthSearchResult& search() const { return search_; }

 private:
  std::optional<FieldRef> field_read_;
  DepthSearchResult search_;
};

// "Depth given Velocity" (mode 1) and "Depth given Discharge" (mode 2): finds
// the critical depth, then the normal depth, by trials written into the depth
// field of `shape` and computed through GetGeometry, and shows the depth and
// the discharge (mode 1) or velocity (mode 2) as results.
//
// Throws DepthSearchStop at the first arithmetic fault (the fields keep the
// texts of the trial that faulted), when the given value is not above 0
// (before any trial), and when no depth up to the limit carries the given
// value or the search has made `trial_budget` trials without ending (the
// depth field, and the width field that follows it, get back the texts they
// had before the search).
DepthSearchResult FindDepth(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape,
                            int trial_budget = kMaxDepthTrials);

}  // namespace calc
