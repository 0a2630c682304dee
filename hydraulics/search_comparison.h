#pragma once

#include <span>
#include <string>

#include "hydraulics/flow_details.h"

namespace calc {

// A number in the words of the details: up to seven significant digits, as
// the window shows a result, without the blank before a positive one.
std::string DetailNumber(double value);

// The window's depth search beside the exact answer. `roots` are every exact
// normal depth, lowest first: the window is compared with the one in the
// bracket its march closed in on, or with the lowest when none lies there.
// `why_none` says why there is no exact depth when `roots` is empty.
SearchComparison CompareWithWindow(const WindowSearch& window, std::span<const double> roots,
                                   const std::string& why_none,
                                   std::optional<double> exact_diameter);

}  // namespace calc
