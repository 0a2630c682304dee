#include <benchmark/benchmark.h>

#include "hydraulics/exact_section.h"

namespace calc {
namespace {

// The section the details' solves take at every depth they try: each shape
// with the window's start dimensions, at a depth that cuts the irregular
// banks between points.
FlowCase StartCase(ChannelShape shape) {
  FlowCase c;
  c.shape = shape;
  c.width = 4;
  c.side_slope = 2;
  c.parabola_depth = 1;
  c.point_x = {0, 1, 2, 3, 4, 5, 6};
  c.point_y = {3, 2, 1, 0, 1, 2, 3};
  return c;
}

void BM_ExactSection(benchmark::State& state) {
  const FlowCase c = StartCase(static_cast<ChannelShape>(state.range(0)));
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
