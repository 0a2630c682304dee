#include <benchmark/benchmark.h>

#include "hydraulics/flow_details.h"
#include "tests/fixtures/flow_cases.h"

namespace calc {
namespace {

using flow_cases::WindowStart;

// The details of one case: a typed depth (mode 0), where only the critical
// depth is solved, and a given discharge (mode 2), where the normal depth is
// solved as well.
void BM_FlowDetails(benchmark::State& state) {
  const FlowCase c = WindowStart(static_cast<ChannelShape>(state.range(1)),
                                 static_cast<CalculationMode>(state.range(0)));
  for (auto _ : state) {
    const FlowDetails details = ComputeFlowDetails(c);
    benchmark::DoNotOptimize(details.critical_depth.value);
  }
}
BENCHMARK(BM_FlowDetails)
    ->ArgNames({"mode", "shape"})
    ->ArgsProduct({{0, 2}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMicrosecond);

// The lines every output shows, from details already computed.
void BM_DetailLines(benchmark::State& state) {
  const FlowDetails details =
      ComputeFlowDetails(WindowStart(ChannelShape::Circular, CalculationMode::DepthGivenDischarge));
  for (auto _ : state) benchmark::DoNotOptimize(DetailLines(details));
}
BENCHMARK(BM_DetailLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calc
