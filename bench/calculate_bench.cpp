#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculate.h"
#include "calc/number_text.h"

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
    ->ArgsProduct({{0, 3, 4, 5, 6}, {0, 1, 2, 3, 4}});

void BM_NumberTextRoundTrip(benchmark::State& state) {
  float value = 0.6666667f;
  for (auto _ : state) {
    const std::string text = FormatSingle(value);
    value = static_cast<float>(ParseNumber(text)) * 1.0000001f;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_NumberTextRoundTrip);

void BM_NumberTextDouble(benchmark::State& state) {
  double value = 4 / 0.938;
  for (auto _ : state) {
    const std::string text = FormatDouble(value);
    benchmark::DoNotOptimize(ParseNumber(text));
  }
}
BENCHMARK(BM_NumberTextDouble);

}  // namespace
}  // namespace calc
