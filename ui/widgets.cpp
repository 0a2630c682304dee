#include "ui/widgets.h"

#include <QPainter>
#include <QtGlobal>

#include "ui/look.h"

namespace ui {

EtchedFrame::EtchedFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
  setAutoFillBackground(true);
}

void EtchedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // The line runs through the middle of the caption's height, as on an
  // ordinary group frame, also without a caption: frames side by side line up.
  const int line = metrics.height() / 2;
  const QRect box(0, line, width() - 1, height() - line - 1);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(box.adjusted(1, 1, 0, 0));
  if (caption_.isEmpty()) return;
  const int left = 8;
  const QRect text(left, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
  painter.fillRect(text, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

PictureBox::PictureBox(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), picture_(resource), border_(border) {
  if (picture_.isNull()) qFatal("The picture %s is missing from the program", qPrintable(resource));
  setAutoFillBackground(true);
}

int PictureBox::borderWidth() const { return border_ ? kSunkenBorder : 0; }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int b = borderWidth();
  const QRect inner = rect().adjusted(b, b, -b, -b);
  painter.setClipRect(inner);
  painter.drawPixmap(inner.topLeft(), picture_);
  painter.setClipping(false);
  if (border_) DrawSunkenBorder(painter, rect(), palette());
}

}  // namespace ui
