#include "ui/formula_view.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace ui {
namespace {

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

void FormulaView::Load() const {
  if (renderer_ != nullptr) return;
  QFile file(resource_);
  if (!file.open(QIODevice::ReadOnly)) {
    qFatal("The formula %s cannot be read", qPrintable(resource_));
  }
  const QByteArray svg = file.readAll();
  renderer_ = std::make_unique<QSvgRenderer>(svg);
  if (!renderer_->isValid()) qFatal("The formula %s is no picture", qPrintable(resource_));
  source_ = TitleOf(svg);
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
  renderer_->render(&painter, QRectF(QPointF(0, top), QSizeF(size)));
}

}  // namespace ui
