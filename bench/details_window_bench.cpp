// The flow details window's update after a character typed in the main
// window, on the screen that draws nowhere: the key, the sheet, the details
// computed and shown, and both windows painted; and the same with a plot's
// tab in view, where both plots are drawn anew.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include "calc/field.h"
#include "ui/details_controller.h"
#include "ui/flow_details_window.h"
#include "ui/frm_tarvel.h"
#include "ui/look.h"
#include "ui/rating_curve_tab.h"
#include "ui/rating_plot_widget.h"
#include "ui/section_plot_widget.h"

namespace {

// The details' tab in view.
enum class InView { Details, Section, RatingCurve };

// Types a character into a box, then takes it back, alternately; each is one
// update, timed until the event loop has nothing left to do. With a plot's tab
// in view, the other plot, hidden, is painted too, as a switch to its tab
// would paint it.
void TypeAndShow(benchmark::State& state, calc::ChannelShape shape, calc::CalculationMode mode,
                 InView in_view = InView::Details) {
  ui::frmTarvel window;
  window.sheet().SelectShape(shape);
  window.sheet().SelectMode(mode);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window did not show");
    return;
  }
  window.details().Open();
  ui::FlowDetailsWindow* details = window.details().window();
  if (details == nullptr || !QTest::qWaitForWindowExposed(details)) {
    state.SkipWithError("the details did not show");
    return;
  }
  details->tabs()->setCurrentIndex(static_cast<int>(in_view));
  QCoreApplication::processEvents();
  ui::SectionPlotWidget* section = details->section_plot();
  ui::RatingPlotWidget* rating = details->rating_curve()->plot();
  auto* box =
      window.findChild<QLineEdit*>(QString::fromStdString(calc::FieldName(calc::kManningN)));
  box->setFocus();
  box->end(false);
  QCoreApplication::processEvents();
  bool typed = false;
  const int before = details->shows();
  const int plots_before = section->paints() + rating->paints();
  for (auto _ : state) {
    QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
    QCoreApplication::processEvents();
    // The repaints the refresh asked for.
    QCoreApplication::sendPostedEvents();
    if (in_view == InView::Section) benchmark::DoNotOptimize(rating->grab());
    if (in_view == InView::RatingCurve) benchmark::DoNotOptimize(section->grab());
  }
  if (details->shows() - before != static_cast<int>(state.iterations())) {
    state.SkipWithError("the details were not refreshed once a character");
  }
  const int plots_painted = section->paints() + rating->paints() - plots_before;
  if (in_view != InView::Details && plots_painted < 2 * static_cast<int>(state.iterations())) {
    state.SkipWithError("the plots were not both painted once a character");
  }
}

void BM_DetailsAfterTypedCharacter_Trapezoid(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Trapezoidal, calc::CalculationMode::DepthGivenDischarge);
}
void BM_DetailsAfterTypedCharacter_Pipe(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Circular, calc::CalculationMode::DepthGivenDischarge);
}
void BM_DetailsAfterTypedCharacter_Irregular(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Irregular, calc::CalculationMode::DepthGivenDischarge);
}
void BM_PlotsAfterTypedCharacter_SectionTab_Trapezoid(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Trapezoidal, calc::CalculationMode::DepthGivenDischarge,
              InView::Section);
}
void BM_PlotsAfterTypedCharacter_RatingTab_Trapezoid(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Trapezoidal, calc::CalculationMode::DepthGivenDischarge,
              InView::RatingCurve);
}
void BM_PlotsAfterTypedCharacter_RatingTab_Pipe(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Circular, calc::CalculationMode::DepthGivenDischarge,
              InView::RatingCurve);
}
void BM_PlotsAfterTypedCharacter_RatingTab_Irregular(benchmark::State& state) {
  TypeAndShow(state, calc::ChannelShape::Irregular, calc::CalculationMode::DepthGivenDischarge,
              InView::RatingCurve);
}
BENCHMARK(BM_DetailsAfterTypedCharacter_Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailsAfterTypedCharacter_Pipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailsAfterTypedCharacter_Irregular)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotsAfterTypedCharacter_SectionTab_Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotsAfterTypedCharacter_RatingTab_Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotsAfterTypedCharacter_RatingTab_Pipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotsAfterTypedCharacter_RatingTab_Irregular)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  ui::ApplyLook(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
