/*
 * Paints one SVG formula from the program's resources, parsing it once per view. Load is the gate
 * that formulaSize, source and paintEvent pass through: it takes the result of LoadAhead if that
 * was started, waiting for it if need be, and otherwise reads the file on the spot. A formula that
 * cannot be read or parsed stops the program there.
 */
#include "ui/formula_view.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace ui {
namespace {

// Enters the svg root and skips other elements whole, so a title inside a group is not taken for
// the formula's. Empty if there is none.
QString TitleOf(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("title")) return reader.readElementText();
    if (reader.name() != QLatin1String("svg")) reader.skipCurrentElement();
  }
  return {};
}

}  // namespace

FormulaView::FormulaView(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {
  if (!QFile::exists(resource_)) {
    qFatal("The formula %s is missing from the program", qPrintable(resource_));
  }
}

FormulaView::~FormulaView() = default;

namespace {

// Reads and parses the formula; the renderer goes to `home`, the thread that
// draws it. Touches nothing but its arguments, so it can run on another thread.
std::unique_ptr<QSvgRenderer> ReadFormula(const QString& resource, QThread* home, QString* source) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray svg = file.readAll();
  auto renderer = std::make_unique<QSvgRenderer>(svg);
  // A QObject can be pushed to another thread only from the one it lives in, so the worker that
  // made the renderer must hand it over itself.
  renderer->moveToThread(home);
  *source = TitleOf(svg);
  return renderer;
}

}  // namespace

void FormulaView::LoadAhead() {
  if (renderer_ != nullptr || ahead_.valid()) return;
  // The lambda holds copies, not the view. Destroying the view early still waits for the read, as
  // the future of std::async does.
  ahead_ = std::async(std::launch::async, [resource = resource_, home = thread()] {
    Loaded loaded;
    loaded.renderer = ReadFormula(resource, home, &loaded.source);
    return loaded;
  });
}

void FormulaView::Load() const {
  if (renderer_ != nullptr) return;
  if (ahead_.valid()) {
    Loaded loaded = ahead_.get();
    renderer_ = std::move(loaded.renderer);
    source_ = std::move(loaded.source);
  } else {
    renderer_ = ReadFormula(resource_, thread(), &source_);
  }
  if (renderer_ == nullptr) qFatal("The formula %s cannot be read", qPrintable(resource_));
  if (!renderer_->isValid()) qFatal("The formula %s is no picture", qPrintable(resource_));
}

QSize FormulaView::formulaSize() const {
  Load();
  return renderer_->defaultSize();
}

QString FormulaView::source() const {
  Load();
  return source_;
}

void FormulaView::paintEvent(QPaintEvent*) {
  const QSize size = formulaSize();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Whole pixels, so that the formula's edges fall where it was typeset for.
  const int top = (height() - size.height()) / 2;
  // A view 33 pixels high puts a formula of 20 at (33 - 20) / 2 = 6.
  renderer_->render(&painter, QRectF(QPointF(0, top), QSizeF(size)));
}

}  // namespace ui
