#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculate.h"
#include "text/number_text.h"

namespace calc {
namespace {

// One click of "Calculate" on a sheet that a user might have typed: the start
// texts of the window, with the shape and calculation chosen.
void BM_Calculate(benchmark::State& state) {
  const auto mode = static_cast<CalculationMode>(state.range(0));
  const auto shape = static_cast<ChannelShape>(state.range(1));
  CalculatorSheet sheet;
  sheet.SelectMode(mode);
  sheet.SelectShape(shape);
  for (auto _ : state) {
    const CalculationOutcome outcome = Calculate(sheet);
    if (!outcome.ok) {
      state.SkipWithError(outcome.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(sheet.Area);
  }
}
BENCHMARK(BM_Calculate)
    ->ArgNames({"mode", "shape"})
    ->ArgsProduct({{0, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}});

// "Depth given Velocity" and "Depth given Discharge" on the start texts. A
// search writes its depth and, on the pipe and the parabola, its width into
// the fields, so every click starts again from a copy of the start sheet (the
// copy is timed too, about a microsecond).
void BM_FindDepth(benchmark::State& state) {
  CalculatorSheet start;
  start.SelectMode(static_cast<CalculationMode>(state.range(0)));
  start.SelectShape(static_cast<ChannelShape>(state.range(1)));
  int trials = 0;
  for (auto _ : state) {
    CalculatorSheet sheet = start;
    const CalculationOutcome outcome = Calculate(sheet);
    if (!outcome.ok) {
      state.SkipWithError(outcome.message.c_str());
      break;
    }
    trials = outcome.trials();
    benchmark::DoNotOptimize(sheet.Depth);
  }
  state.counters["trials"] = trials;
}
BENCHMARK(BM_FindDepth)->ArgNames({"mode", "shape"})->ArgsProduct({{1, 2}, {0, 1, 2, 3, 4, 5}});

// The slowest searches there are: a velocity of 100000 ft/s marches the
// critical search up to the depth limit and the normal search back down to
// zero before it finds that no depth carries it; a steep natural section
// marches to the limit before it turns below.
void RunWorstCase(benchmark::State& state, const CalculatorSheet& start) {
  int trials = 0;
  for (auto _ : state) {
    CalculatorSheet sheet = start;
    trials = Calculate(sheet).trials();
    benchmark::DoNotOptimize(sheet.Depth);
  }
  state.counters["trials"] = trials;
}

void BM_FindDepthToTheLimit(benchmark::State& state) {
  CalculatorSheet start;
  start.SelectMode(CalculationMode::DepthGivenVelocity);
  start.SetText(Text1(5), "1e5");
  RunWorstCase(state, start);
}
BENCHMARK(BM_FindDepthToTheLimit)->Unit(benchmark::kMicrosecond);

void BM_FindDepthSteepNaturalSection(benchmark::State& state) {
  CalculatorSheet start;
  start.SelectShape(ChannelShape::Irregular);
  start.SelectMode(CalculationMode::DepthGivenDischarge);
  start.SetText(Text1(3), "5");
  start.SetText(Text1(4), "0.013");
  start.SetText(Text1(6), "10");
  RunWorstCase(state, start);
}
BENCHMARK(BM_FindDepthSteepNaturalSection)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calc
