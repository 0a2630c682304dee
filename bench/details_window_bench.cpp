// The flow details window's update after a character typed in the main
// window, on the screen that draws nowhere: the key, the sheet, the details
// computed and shown, and both windows painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "calc/field.h"
#include "ui/details_controller.h"
#include "ui/flow_details_window.h"
#include "ui/frm_tarvel.h"
#include "ui/look.h"

namespace {

// Types a character into a box, then takes it back, alternately; each is one
// update, timed until the event loop has nothing left to do.
void TypeAndShow(benchmark::State& state, calc::ChannelShape shape, calc::CalculationMode mode) {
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
  auto* box =
      window.findChild<QLineEdit*>(QString::fromStdString(calc::FieldName(calc::kManningN)));
  box->setFocus();
  box->end(false);
  QCoreApplication::processEvents();
  bool typed = false;
  const int before = details->shows();
  for (auto _ : state) {
    QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
    QCoreApplication::processEvents();
  }
  if (details->shows() - before != static_cast<int>(state.iterations())) {
    state.SkipWithError("the details were not refreshed once a character");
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
BENCHMARK(BM_DetailsAfterTypedCharacter_Trapezoid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailsAfterTypedCharacter_Pipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailsAfterTypedCharacter_Irregular)->Unit(benchmark::kMillisecond);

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
