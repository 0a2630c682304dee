#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "hydraulics/rating.h"

namespace calc {
namespace {

FlowCase Trapezoid() {
  FlowCase c;
  c.shape = ChannelShape::Trapezoidal;
  c.mode = CalculationMode::DepthGivenDischarge;
  c.width = 4;
  c.side_slope = 2;
  c.slope_percent = 0.1;
  c.manning_n = 0.035;
  c.discharge = 20;
  return c;
}

FlowCase Pipe() {
  FlowCase c = Trapezoid();
  c.shape = ChannelShape::Circular;
  c.width = 3;
  c.side_slope = 0;
  c.manning_n = 0.013;
  c.discharge = 10;
  c.pipe_sizing = PipeSizing::DiameterGiven;
  return c;
}

// A main channel with a flat berm, cut between its points at most depths.
FlowCase Irregular() {
  FlowCase c = Trapezoid();
  c.shape = ChannelShape::Irregular;
  c.point_x = {0, 1, 30, 31, 33, 34, 35};
  c.point_y = {6, 3, 3, 0, 0, 3, 6};
  c.discharge = 5;
  return c;
}

RatingBasis BasisOf(const FlowCase& c) { return *RatingBasisOf(c, ComputeFlowDetails(c)).basis; }

// What the rating plot draws after a typed change: the curve, its band and
// the critical curve.
void BM_RatingCurve(benchmark::State& state) {
  const FlowCase cases[] = {Trapezoid(), Pipe(), Irregular()};
  const RatingBasis basis = BasisOf(cases[state.range(0)]);
  for (auto _ : state) {
    RatingCurve curve = ComputeRatingCurve(basis, kDefaultBandShare, kRatingCurvePoints);
    benchmark::DoNotOptimize(curve.points.data());
  }
}
BENCHMARK(BM_RatingCurve)
    ->ArgName("trapezoid_pipe_irregular")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

// The largest table a range allows, alone and with its CSV.
void BM_LargestRatingTable(benchmark::State& state) {
  const RatingBasis basis = BasisOf(Irregular());
  const RatingRange range{0, 9.9999, 1e-4};
  for (auto _ : state) {
    const std::vector<RatingRow> rows = RatingTable(basis, range);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_LargestRatingTable)->Unit(benchmark::kMillisecond);

void BM_LargestRatingTableAsCsv(benchmark::State& state) {
  const RatingBasis basis = BasisOf(Irregular());
  const RatingRange range{0, 9.9999, 1e-4};
  for (auto _ : state) {
    const std::vector<RatingRow> rows = RatingTable(basis, range);
    const std::string csv = RatingCommaSeparated(basis, rows);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_LargestRatingTableAsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calc
