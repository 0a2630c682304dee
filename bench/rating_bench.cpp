#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "hydraulics/rating.h"
#include "hydraulics/rating_table_text.h"
#include "tests/fixtures/flow_cases.h"

namespace calc {
namespace {

using namespace flow_cases;

// A trapezoid and a pipe whose diameter is given, both below the greatest
// depth of their rating, and the compound channel, cut between its points at
// most depths.
FlowCase Trapezoid() { return RatingChannel(ChannelShape::Trapezoidal, 4, 2); }
FlowCase GivenPipe() { return GivenDischarge(Pipe(3), 10); }
FlowCase Irregular() { return GivenDischarge(BermChannel(), 5); }

RatingBasis BasisOf(const FlowCase& c) { return *RatingBasisOf(c, ComputeFlowDetails(c)).basis; }

// What the rating plot draws after a typed change: the curve, its band and
// the critical curve.
void BM_RatingCurve(benchmark::State& state) {
  const FlowCase cases[] = {Trapezoid(), GivenPipe(), Irregular()};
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

// What the window's table works out once a range besides the rows: each
// column's style and widest cell.
void BM_LargestRatingTableColumnStyles(benchmark::State& state) {
  const RatingBasis basis = BasisOf(Irregular());
  const std::vector<RatingRow> rows = RatingTable(basis, {0, 9.9999, 1e-4});
  for (auto _ : state) {
    const std::vector<ColumnStyle> styles = RatingColumnStyles(rows);
    const std::vector<std::string> widest = RatingWidestCells(basis, rows, styles);
    benchmark::DoNotOptimize(widest.data());
  }
}
BENCHMARK(BM_LargestRatingTableColumnStyles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calc
