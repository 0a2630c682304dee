#include "calc/depth_search.h"

#include <cmath>
#include <string>

#include "calc/checked_arithmetic.h"
#include "calc/flow_steps.h"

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
constexpr double kGravity = 32.2;
constexpr float kCriticalTolerance = 0.01f;
constexpr double kNormalOffset = 0.45;  // the first normal trial lies 0.05 ft above critical
constexpr double kManning = 1.49;
constexpr double kRadiusExponent = 2.0 / 3.0;
constexpr float kNormalTolerance = 0.0001f;
constexpr float kSmallestStep = 0.001f;
constexpr double kDepthToDiameter = 0.938;

float Single(double value) { return static_cast<float>(value); }

int Sign(float value) { return (value > 0) - (value < 0); }

class DepthSearch {
 public:
  DepthSearch(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape, int& trials)
      : s_(sheet),
        by_discharge_(mode == CalculationMode::DepthGivenDischarge),
        shape_(shape),
        trials_(trials) {}

  void Run();

 private:
  void ReadGivenValue();
  float CriticalDepth();
  // The normal depth as the march upwards from the critical depth finds it;
  // false when that march cannot end (it reaches a limit without a change of
  // sign, or the section's residual can be shown to have no root above).
  bool MarchUpwards(float critical_depth, float& normal_depth);
  // The normal depth of a steep channel, below the last critical trial;
  // false when no change of sign lies above zero.
  bool MarchDownwards(float& normal_depth);
  void ShowDepth(float normal_depth);

  bool MayTry(float current, float next) const;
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
  int& trials_;
  float last_trial_depth_ = 0;
  float last_critical_trial_depth_ = 0;
  float starting_residual_ = 0;
};

void DepthSearch::Run() {
  ReadGivenValue();
  const std::string depth_text = s_.Text(DepthField());
  const std::string width_text = s_.Text(txtWidth(shape_));

  const float critical_depth = CriticalDepth();
  float normal_depth = 0;
  if (!MarchUpwards(critical_depth, normal_depth) && !MarchDownwards(normal_depth)) {
    s_.SetText(DepthField(), depth_text);
    if (WidthFollowsDepth()) s_.SetText(txtWidth(shape_), width_text);
    NoDepthFound();
  }
  ShowDepth(normal_depth);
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

float DepthSearch::CriticalDepth() {
  float h = kFirstStep;
  float d = kCriticalStart;
  float f = kInitialFroude;
  while (Single(std::fabs(static_cast<double>(f) - 1.0)) > kCriticalTolerance) {
    const float next = Single(static_cast<double>(d) + h);
    if (!MayTry(d, next)) break;
    d = next;
    Trial(d);
    f = SquaredFroudeNumber();
    if (f < 1) {
      d = Single(static_cast<double>(d) - h);
      h = Single(h / 2.0);
    }
    if (d < 0) d = Single(-static_cast<double>(h) / 2.0);
    if (h < kSmallestStep) f = 1;
  }
  last_critical_trial_depth_ = last_trial_depth_;
  return d;
}

bool DepthSearch::MarchUpwards(float critical_depth, float& normal_depth) {
  float f = ManningResidual();
  starting_residual_ = f;
  if (std::fabs(f) <= kNormalTolerance) {
    // The last critical trial already satisfies Manning's equation.
    normal_depth = last_critical_trial_depth_;
    return true;
  }
  // A residual that falls with the depth and is already below 0 stays below.
  if (f < 0 && ResidualFallsWithDepth()) return false;

  float h = kFirstStep;
  float d = Single(critical_depth - kNormalOffset);
  while (std::fabs(f) > kNormalTolerance) {
    const float next = Single(static_cast<double>(d) + h);
    if (!MayTry(d, next)) return false;
    d = next;
    Trial(d);
    const float g = ManningResidual();
    if (Sign(g) == Sign(f)) {
      f = g;
    } else {
      d = Single(static_cast<double>(d) - h);
      h = Single(h / 2.0);
      // Never a trial at or below zero depth, whose section has no meaning:
      // go on from just above zero instead.
      if (Single(static_cast<double>(d) + h) <= 0) d = Single(-static_cast<double>(h) / 2.0);
    }
    if (h < kSmallestStep) f = 0;
  }
  normal_depth = d > 0 ? d : last_trial_depth_;
  return true;
}

bool DepthSearch::MarchDownwards(float& normal_depth) {
  float h = kFirstStep;
  float d = last_critical_trial_depth_;
  const int starting_sign = Sign(starting_residual_);
  bool crossed = false;
  while (h >= kSmallestStep) {
    const float next = Single(static_cast<double>(d) - h);
    if (next <= 0) {
      h = Single(h / 2.0);
      continue;
    }
    if (!MayTry(d, next)) return false;
    Trial(next);
    const float g = ManningResidual();
    if (Sign(g) == starting_sign) {
      d = next;
      if (std::fabs(g) <= kNormalTolerance) {
        crossed = true;
        break;
      }
    } else {
      h = Single(h / 2.0);
      crossed = true;
    }
  }
  normal_depth = d;
  return crossed;
}

void DepthSearch::ShowDepth(float normal_depth) {
  if (!by_discharge_) s_.Discharge = DischargeFromVelocity(s_);
  s_.Depth = normal_depth;
  s_.ShowResult(DepthField(), s_.Depth);
  if (by_discharge_) {
    s_.ShowResult(Text1(5), s_.Velocity);
  } else {
    s_.ShowResult(Text1(6), s_.Discharge);
  }
}

bool DepthSearch::MayTry(float current, float next) const {
  // A step too small to change the depth would repeat the same trial for ever.
  return next <= kDepthSearchLimit && next != current && trials_ < kMaxDepthTrials;
}

void DepthSearch::Trial(float depth) {
  ++trials_;
  last_trial_depth_ = depth;
  s_.WriteSingle(DepthField(), depth);
  if (shape_ == ChannelShape::Circular) {
    s_.WriteDouble(txtWidth(shape_), depth / kDepthToDiameter);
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

void FindDepth(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape, int& trials) {
  DepthSearch(sheet, mode, shape, trials).Run();
}

}  // namespace calc
