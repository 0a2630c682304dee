// A report made from what the window holds, on the screen that draws
// nowhere: the content, both plots and the PDF's pages.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "calc/calculate.h"
#include "calc/sheet_details.h"
#include "drawing/report_pdf.h"
#include "report/report_content.h"

namespace {

void MakeReport(benchmark::State& state, calc::ChannelShape shape) {
  calc::CalculatorSheet sheet;
  sheet.SelectShape(shape);
  sheet.SelectMode(calc::CalculationMode::DepthGivenDischarge);
  calc::DetailsTracker tracker;
  tracker.Calculated(sheet, calc::Calculate(sheet));
  const QPageSize page = drawing::ReportPageSize(QLocale::c());
  qsizetype bytes = 0;
  for (auto _ : state) {
    calc::ReportContent content = calc::ReportFromSheet(sheet, tracker, "2026-12-22");
    const drawing::ReportDrawing drawing = drawing::ReportDrawingOf(
        std::move(content), calc::CaseFromSheet(sheet), tracker.Details(sheet));
    const QByteArray pdf = drawing::ReportPdf(drawing, page);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void BM_ReportPdf_Trapezoid(benchmark::State& state) {
  MakeReport(state, calc::ChannelShape::Trapezoidal);
}
void BM_ReportPdf_Irregular(benchmark::State& state) {
  MakeReport(state, calc::ChannelShape::Irregular);
}
BENCHMARK(BM_ReportPdf_Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdf_Irregular)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication app(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
