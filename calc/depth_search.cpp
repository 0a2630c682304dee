#include "calc/depth_search.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/calculations.h"
#include "calc/flow_steps.h"
#include "calc/sheet_stop.h"
#include "hydraulics/checked_arithmetic.h"
#include "hydraulics/manning_constants.h"

// The depth is found by marching trial depths with a step that is undone and
// halved when the tested quantity crosses its target: first the critical
// depth (squared Froude number 1), then the normal depth (Manning's equation
// holds) above it. Every trial goes through the fields: its depth is written
// as text and GetGeometry reads it back, so a trial's section is that of the
// depth as shown. The constants are single precision where the search keeps
// them and the order of the statements is part of the result.
namespace calc {
namespace {

constexpr float kFirstStep = 0.5f;
constexpr float kCriticalStart = -0.45f;  // the first trial lies at 0.05000001 ft
constexpr float kInitialFroude = 10.0f;   // makes at least one critical trial
constexpr float kCriticalTolerance = 0.01f;
constexpr double kNormalOffset = 0.45;  // the first normal trial lies 0.05 ft above critical

float Single(double value) { return static_cast<float>(value); }

int Sign(float value) { return (value > 0) - (value < 0); }

class DepthSearch {
 public:
  DepthSearch(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape, int trial_budget)
      : s_(sheet),
        by_discharge_(CalculationOf(mode).flow == GivenFlow::Discharge),
        shape_(shape),
        trial_budget_(trial_budget) {}

  DepthSearchResult Run();
  // What the search has done so far.
  DepthSearchResult Result() const;

 private:
  // How one march ended, the depth it ended at and its step then.
  struct March {
    SearchEnding ending;
    float depth;
    float step;
  };

  void ReadGivenValue();
  // The marches in turn, up to the one that decides the search.
  March DecidingMarch();
  // The critical depth, where the march ends however it ends.
  March MarchToCriticalDepth();
  // The normal depth as the march upwards from the critical depth finds it.
  March MarchUpwards(float critical_depth);
  // The normal depth of a steep channel, below the last critical trial.
  March MarchDownwards();
  void ShowDepth(float normal_depth);

  // Why the march may not try `next` after `current`; none when it may.
  std::optional<SearchEnding> EndingBefore(float current, float next) const;
  // The Manning residual of the newest trial, kept as the last residual.
  float TrialResidual();
  void Trial(float depth);
  float SquaredFroudeNumber() const;
  float ManningResidual() const;
  bool ResidualFallsWithDepth() const;
  [[noreturn]] void NoDepthFound();

  FieldRef DepthField() const { return txtDepth(shape_); }
  bool WidthFollowsDepth() const {
    return shape_ == ChannelShape::Circular || shape_ == ChannelShape::Parabolic;
  }

  CalculatorSheet& s_;
  const bool by_discharge_;
  const ChannelShape shape_;
  const int trial_budget_;
  int trials_ = 0;
  float last_trial_depth_ = 0;
  float last_critical_trial_depth_ = 0;
  float starting_residual_ = 0;
  float last_residual_ = 0;
  std::optional<SearchEnding> ending_;
  std::optional<SearchEnding> critical_march_;
  std::optional<SearchEnding> upward_march_;
  std::optional<SearchEnding> downward_march_;
  float last_step_ = 0;
  float depth_ = 0;
};

DepthSearchResult DepthSearch::Run() {
  ReadGivenValue();
  const std::string depth_text = s_.Text(DepthField());
  const std::string width_text = s_.Text(txtWidth(shape_));

  const March march = DecidingMarch();
  ending_ = march.ending;
  last_step_ = march.step;
  if (march.ending != SearchEnding::Found) {
    s_.SetText(DepthField(), depth_text);
    if (WidthFollowsDepth()) s_.SetText(txtWidth(shape_), width_text);
    if (march.ending == SearchEnding::TrialBudgetSpent) {
      throw CalculationStop(StopReason::TrialBudgetSpent, FaultKind::None);
    }
    NoDepthFound();
  }
  depth_ = march.depth;
  ShowDepth(march.depth);
  return Result();
}

DepthSearch::March DepthSearch::DecidingMarch() {
  const March critical = MarchToCriticalDepth();
  critical_march_ = critical.ending;
  last_critical_trial_depth_ = last_trial_depth_;
  // A normal march from a critical depth not found would find nothing sound.
  if (critical.ending == SearchEnding::TrialBudgetSpent) return critical;
  const March upwards = MarchUpwards(critical.depth);
  upward_march_ = upwards.ending;
  if (upwards.ending == SearchEnding::Found || upwards.ending == SearchEnding::TrialBudgetSpent) {
    return upwards;
  }
  const March downwards = MarchDownwards();
  downward_march_ = downwards.ending;
  return downwards;
}

DepthSearchResult DepthSearch::Result() const {
  return {.ending = ending_,
          .critical_march = critical_march_,
          .upward_march = upward_march_,
          .downward_march = downward_march_,
          .trials = trials_,
          .last_trial_depth = last_trial_depth_,
          .depth = depth_,
          .last_residual = last_residual_,
          .last_step = last_step_};
}

void DepthSearch::ReadGivenValue() {
  float given;
  if (by_discharge_) {
    given = s_.Discharge = GivenDischarge(s_);
  } else {
    given = s_.Velocity = GivenVelocity(s_);
  }
  // No depth carries a flow of 0 or one that runs backwards.
  if (!(given > 0)) throw CalculationStop(StopReason::GivenValueNotPositive, FaultKind::None);
}

DepthSearch::March DepthSearch::MarchToCriticalDepth() {
  float h = kFirstStep;
  float d = kCriticalStart;
  float f = kInitialFroude;
  // Invariant: d is the deepest trial found supercritical, or below every trial; d + h > 0.
  while (Single(std::fabs(static_cast<double>(f) - 1.0)) > kCriticalTolerance) {
    const float next = Single(static_cast<double>(d) + h);
    if (const std::optional<SearchEnding> ending = EndingBefore(d, next)) return {*ending, d, h};
    d = next;
    Trial(d);
    f = SquaredFroudeNumber();
    if (f < 1) {
      d = Single(static_cast<double>(d) - h);
      h = Single(h / 2.0);
    }
    if (d < 0) d = Single(-static_cast<double>(h) / 2.0);
    if (h < kSmallestStep) break;
  }
  return {SearchEnding::Found, d, h};
}

DepthSearch::March DepthSearch::MarchUpwards(float critical_depth) {
  float f = TrialResidual();
  starting_residual_ = f;
  if (std::fabs(f) <= kNormalTolerance) {
    // The last critical trial already satisfies Manning's equation.
    return {SearchEnding::Found, last_critical_trial_depth_, kFirstStep};
  }
  // A residual that falls with the depth and is already below 0 stays below.
  if (f < 0 && ResidualFallsWithDepth()) return {SearchEnding::NoRootAbove, 0, kFirstStep};

  float h = kFirstStep;
  float d = Single(critical_depth - kNormalOffset);
  // Invariant: F has the starting sign; after a change of sign a root lies within 2h above d.
  while (std::fabs(f) > kNormalTolerance) {
    // Never a trial at or below zero depth, whose section has no meaning:
    // go on from just above zero instead. The critical depth can lie below
    // zero, so this holds for the first trial as well.
    if (Single(static_cast<double>(d) + h) <= 0) d = Single(-static_cast<double>(h) / 2.0);
    const float next = Single(static_cast<double>(d) + h);
    if (const std::optional<SearchEnding> ending = EndingBefore(d, next)) return {*ending, d, h};
    d = next;
    Trial(d);
    const float g = TrialResidual();
    if (Sign(g) == Sign(f)) {
      f = g;
    } else {
      d = Single(static_cast<double>(d) - h);
      h = Single(h / 2.0);
    }
    if (h < kSmallestStep) break;
  }
  return {SearchEnding::Found, d > 0 ? d : last_trial_depth_, h};
}

DepthSearch::March DepthSearch::MarchDownwards() {
  float h = kFirstStep;
  float d = last_critical_trial_depth_;
  const int starting_sign = Sign(starting_residual_);
  bool crossed = false;
  // Invariant: d's residual has the starting sign; once crossed, a root lies within 2h below d.
  while (h >= kSmallestStep) {
    const float next = Single(static_cast<double>(d) - h);
    if (next <= 0) {
      h = Single(h / 2.0);
      continue;
    }
    if (const std::optional<SearchEnding> ending = EndingBefore(d, next)) return {*ending, d, h};
    Trial(next);
    const float g = TrialResidual();
    if (Sign(g) == starting_sign) {
      d = next;
      if (std::fabs(g) <= kNormalTolerance) return {SearchEnding::Found, d, h};
    } else {
      h = Single(h / 2.0);
      crossed = true;
    }
  }
  // Without a change of sign the march has come down to zero depth.
  return {crossed ? SearchEnding::Found : SearchEnding::DepthLimitReached, d, h};
}

void DepthSearch::ShowDepth(float normal_depth) {
  if (!by_discharge_) s_.Discharge = DischargeFromVelocity(s_);
  s_.Depth = normal_depth;
  s_.ShowResult(DepthField(), s_.Depth);
  if (by_discharge_) {
    s_.ShowResult(kVelocity, s_.Velocity);
  } else {
    s_.ShowResult(kDischarge, s_.Discharge);
  }
}

std::optional<SearchEnding> DepthSearch::EndingBefore(float current, float next) const {
  if (next > kDepthSearchLimit) return SearchEnding::DepthLimitReached;
  // A step too small to change the depth would repeat the same trial for ever.
  if (next == current) return SearchEnding::NoProgress;
  if (trials_ >= trial_budget_) return SearchEnding::TrialBudgetSpent;
  return std::nullopt;
}

float DepthSearch::TrialResidual() {
  last_residual_ = ManningResidual();
  return last_residual_;
}

void DepthSearch::Trial(float depth) {
  ++trials_;
  last_trial_depth_ = depth;
  s_.WriteSingle(DepthField(), depth);
  if (shape_ == ChannelShape::Circular) {
    s_.WriteDouble(txtWidth(shape_), depth / kSizedPipeDepthRatio);
  } else if (shape_ == ChannelShape::Parabolic) {
    // Every trial section is the parabola typed: T = sqrt(y K). The trial
    // depth is above 0, so only K can make the root's operand negative.
    constexpr Checked c{StopReason::ParabolaTrialWidth};
    s_.WriteDouble(txtWidth(shape_),
                   c.Sqrt(static_cast<double>(depth) * s_.ParabolaK, Operand::ParabolaK));
  }
  s_.GetGeometry(shape_);
  if (by_discharge_) s_.Velocity = VelocityFromDischarge(s_);
}

float DepthSearch::SquaredFroudeNumber() const {
  constexpr Checked c{StopReason::FroudeNumber};
  const double v = s_.Velocity;
  const double per_area = c.Div(c.Finite(v * v * s_.TopWidth), s_.Area, Operand::Area);
  return c.Store(per_area / kGravity);
}

float DepthSearch::ManningResidual() const {
  constexpr Checked c{StopReason::ManningResidual};
  const double scaled = static_cast<double>(s_.Velocity) / kManning * s_.ManningN;
  const double slope_root = c.Sqrt(s_.Slope, Operand::Slope);
  const double required = c.Div(scaled, slope_root, Operand::Slope);
  const double radius_term = c.Pow(s_.HydraulicRadius, kRadiusExponent, Operand::HydraulicRadius);
  return c.Store(required - radius_term);
}

// On a regular section of positive dimensions every deeper section has a
// larger hydraulic radius (and, for a given discharge, a smaller velocity),
// so the residual falls as the depth rises.
bool DepthSearch::ResidualFallsWithDepth() const {
  if (!(s_.Slope > 0) || !(s_.ManningN > 0)) return false;
  switch (shape_) {
    case ChannelShape::Rectangular:
      return s_.Width > 0;
    case ChannelShape::Triangular:
      return s_.SideSlope > 0;
    case ChannelShape::Trapezoidal:
      return s_.Width > 0 && s_.SideSlope >= 0;
    case ChannelShape::Circular:
      return true;  // every trial is the same pipe scaled
    case ChannelShape::Parabolic:
      return s_.ParabolaK > 0;
    case ChannelShape::Irregular:
      break;
  }
  return false;
}

void DepthSearch::NoDepthFound() {
  const StopReason reason =
      starting_residual_ > 0 ? StopReason::NoDepthGivenTooLarge : StopReason::NoDepthGivenTooSmall;
  throw CalculationStop(reason, FaultKind::None);
}

}  // namespace

DepthSearchResult FindDepth(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape,
                            int trial_budget) {
  DepthSearch search(sheet, mode, shape, trial_budget);
  try {
    return search.Run();
  } catch (const FieldReadStop& stop) {
    throw DepthSearchStop(stop, stop.field(), search.Result());
  } catch (const CalculationStop& stop) {
    throw DepthSearchStop(stop, std::nullopt, search.Result());
  }
}

}  // namespace calc
