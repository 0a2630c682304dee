// manning-flow-report: the report of one case as a PDF file, drawn for
// manning-flow --report. It is a program of its own so that manning-flow
// itself loads no toolkit: a run without --report starts as fast as a plain
// program, and only a report pays for Qt GUI.
//
// Usage: manning-flow-report [--digits N] [--typed NAME=TEXT]... FILE.pdf,
// the case on standard input as cli/case_form.h writes it. Exits 0 when the file is written; 1 when
// it is not, with why in plain words on standard output; 2 when the case or the command line cannot
// be read.
#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_form.h"
#include "cli/user_text.h"
#include "drawing/report_pdf.h"
#include "files/atomic_save.h"
#include "hydraulics/flow_details.h"
#include "hydraulics/typed_inputs.h"
#include "report/report_content.h"

namespace {

// Drawing text needs a QGuiApplication, on the offscreen platform whatever
// the environment asks for: a report is drawn, never shown.
void StartApplication() {
  // Qt's remarks on the session it finds (no XDG_RUNTIME_DIR, a font left
  // out) are no business of a script reading the tool's errors; only what
  // stops the report is said.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "manning-flow: %s\n", message.toLocal8Bit().constData());
    }
  });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "manning-flow";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process and never destroyed: destroyed after
  // main, it would outlive parts of Qt it uses.
  new QGuiApplication(argc, argv);
}

// Writes the report to `path`, whole or not at all; why not when it is not.
std::optional<std::string> WriteReport(const calc::FlowCase& flow_case,
                                       const manning_flow::ReportOptions& options,
                                       const std::string& path) {
  // A file name is kept as the bytes it was given; only UTF-8 turns into a
  // QString and back unchanged.
  if (manning_flow::FindInvalidUtf8(path) != std::string::npos) {
    return "the file name " + manning_flow::QuoteUserText(path) + " is not UTF-8";
  }
  StartApplication();
  // The details are a pure function of the case: these are the ones the
  // tool printed.
  calc::FlowDetails details = calc::ComputeFlowDetails(flow_case);
  calc::KeepTypedInputs(details, flow_case, options.typed);
  const drawing::ReportDrawing drawing = drawing::ReportDrawingOf(
      calc::ReportFromCase(flow_case, details, drawing::ReportDate(),
                           options.digits.value_or(calc::kReportDigits), options.typed),
      flow_case, details);
  const QByteArray pdf = drawing::ReportPdf(drawing, drawing::ReportPageSize(QLocale::system()));
  if (const std::optional<QString> error = files::SaveAtomically(
          QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), pdf)) {
    return error->toStdString();
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const std::optional<manning_flow::ReportOptions> options =
      arguments.empty()
          ? std::nullopt
          : manning_flow::ReadReportArguments(std::span(arguments).first(arguments.size() - 1));
  if (!options) {
    std::cerr << "usage: manning-flow-report [--digits N] [--typed NAME=TEXT]... FILE.pdf < CASE"
                 " (run by manning-flow --report)\n";
    return 2;
  }
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  const std::optional<calc::FlowCase> flow_case = manning_flow::ReadCaseForm(text);
  if (!flow_case) {
    std::cerr << "manning-flow-report: standard input holds no case\n";
    return 2;
  }
  if (const std::optional<std::string> error =
          WriteReport(*flow_case, *options, std::string(arguments.back()))) {
    std::cout << *error << std::flush;
    return 1;
  }
  return 0;
}
