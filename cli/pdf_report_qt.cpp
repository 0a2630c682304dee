// The report drawn by the plotting library on Qt GUI, on the offscreen
// platform: the tool needs no display, and never loads Qt Widgets.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "cli/pdf_report.h"
#include "cli/user_text.h"
#include "drawing/report_pdf.h"
#include "files/atomic_save.h"
#include "report/report_content.h"

namespace manning_flow {
namespace {

// Drawing text needs a QGuiApplication. It is made on the first report only,
// so that a run without one starts as fast as a tool without Qt.
void EnsureApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // Qt's remarks on the session it finds (no XDG_RUNTIME_DIR, a font left
  // out) are no business of a script reading the tool's errors; only what
  // stops the report is said.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "manning-flow: %s\n", message.toLocal8Bit().constData());
    }
  });
  // Whatever the environment asks for: a report is drawn, never shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "manning-flow";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process and never destroyed: destroyed after
  // main, it would outlive parts of Qt it uses.
  new QGuiApplication(argc, argv);
}

}  // namespace

bool CanWritePdfReports() { return true; }

std::optional<std::string> WritePdfReport(const calc::FlowCase& flow_case,
                                          const calc::FlowDetails& details,
                                          const PdfReportRequest& request) {
  const std::string& path = request.path;
  // A file name is kept as the bytes it was given; only UTF-8 turns into a
  // QString and back unchanged.
  if (FindInvalidUtf8(path) != std::string::npos) {
    return "the file name " + QuoteUserText(path) + " is not UTF-8";
  }
  EnsureApplication();
  const drawing::ReportDrawing drawing = drawing::ReportDrawingOf(
      calc::ReportFromCase(flow_case, details, drawing::ReportDate()), flow_case, details);
  const QByteArray pdf = drawing::ReportPdf(drawing, drawing::ReportPageSize(QLocale::system()));
  if (const std::optional<QString> error = files::SaveAtomically(
          QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), pdf)) {
    return error->toStdString();
  }
  return std::nullopt;
}

}  // namespace manning_flow
