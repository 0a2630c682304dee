#pragma once

#include "calc/calculator_sheet.h"

namespace calc {

// Neither depth search goes past this depth: a channel deeper than 1000 ft is
// no open channel these calculations are meant for, and the bound is what
// keeps a search that meets no change of sign from marching on for ever.
inline constexpr float kDepthSearchLimit = 1000.0f;

// The most trials one FindDepth makes. Each of the three marches (critical
// depth, normal depth upwards, normal depth downwards) covers at most the
// 2000 half-foot steps up to the depth limit, and a search that reaches both
// ends makes about 4000; the budget is a guard against a section whose
// residual keeps changing its mind, not a limit an ordinary search meets.
inline constexpr int kMaxDepthTrials = 5000;

// "Depth given Velocity" (mode 1) and "Depth given Discharge" (mode 2): finds
// the critical depth, then the normal depth, by trials written into the depth
// field of `shape` and computed through GetGeometry, and shows the depth and
// the discharge (mode 1) or velocity (mode 2) as results.
//
// Throws CalculationStop at the first arithmetic fault (the fields keep the
// texts of the trial that faulted), when the given value is not above 0
// (before any trial), and when no depth up to the limit carries the given
// value (the depth field, and the width field that follows it, get back the
// texts they had before the search). `trials` counts every trial made, also
// when the search stops.
void FindDepth(CalculatorSheet& sheet, CalculationMode mode, ChannelShape shape, int& trials);

}  // namespace calc
