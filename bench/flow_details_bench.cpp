#include <benchmark/benchmark.h>

#include "hydraulics/flow_details.h"

namespace calc {
namespace {

// The window's start inputs for each shape: slope 0.1 %, n 0.035, a depth
// of 1 ft, width 4 and side slope 2, the V of surveyed points, and a
// discharge of 1 cu ft/s.
FlowCase StartCase(ChannelShape shape, CalculationMode mode) {
  FlowCase c;
  c.shape = shape;
  c.mode = mode;
  c.depth = 1;
  c.width = 4;
  c.side_slope = 2;
  c.parabola_depth = 1;
  c.slope_percent = 0.1;
  c.manning_n = 0.035;
  c.velocity = 2;
  c.discharge = 1;
  c.point_x = {0, 1, 2, 3, 4, 5, 6};
  c.point_y = {3, 2, 1, 0, 1, 2, 3};
  c.pipe_sizing = PipeSizing::DiameterGiven;
  return c;
}

// The details of one case: a typed depth (mode 0), where only the critical
// depth is solved, and a given discharge (mode 2), where the normal depth is
// solved as well.
void BM_FlowDetails(benchmark::State& state) {
  const FlowCase c = StartCase(static_cast<ChannelShape>(state.range(1)),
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
      ComputeFlowDetails(StartCase(ChannelShape::Circular, CalculationMode::DepthGivenDischarge));
  for (auto _ : state) benchmark::DoNotOptimize(DetailLines(details));
}
BENCHMARK(BM_DetailLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calc
