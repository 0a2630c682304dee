#pragma once

// The round step of an axis or a table: 1, 2 or 5 times a power of ten.
namespace calc {

// The smallest of 1, 2 and 5 times 10^k for which span / step is at most
// `most_steps` (taken as 1 below 1). 1 for a span that is not above 0 or not
// finite.
double RoundStep(double span, int most_steps);

}  // namespace calc
