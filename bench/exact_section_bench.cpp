#include <benchmark/benchmark.h>

#include "hydraulics/exact_section.h"
#include "tests/fixtures/flow_cases.h"

namespace calc {
namespace {

// The section the details' solves take at every depth they try: each shape
// with the window's start dimensions, at a depth that cuts the irregular
// banks between points.
void BM_ExactSection(benchmark::State& state) {
  const FlowCase c = flow_cases::WindowStart(static_cast<ChannelShape>(state.range(0)),
                                             CalculationMode::VelocityAndDischarge);
  double depth = 1.37;
  for (auto _ : state) {
    benchmark::DoNotOptimize(depth);
    const SectionProperties s = ExactSection(c, depth);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ExactSection)->ArgName("shape")->DenseRange(0, 5);

}  // namespace
}  // namespace calc
