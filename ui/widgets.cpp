#include "ui/widgets.h"

#include <QFile>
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

namespace {

// "<name>@2x.<ext>" beside "<name>.<ext>".
QString HighDpiFile(const QString& file) {
  const qsizetype dot = file.lastIndexOf(u'.');
  const qsizetype slash = file.lastIndexOf(u'/');
  if (dot <= slash) return file + QStringLiteral("@2x");
  return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

}  // namespace

PictureBox::PictureBox(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), resource_(resource), border_(border) {
  // Only whether it is there: decoding waits until the picture is drawn.
  if (!QFile::exists(resource_)) {
    qFatal("The picture %s is missing from the program", qPrintable(resource_));
  }
  setAutoFillBackground(true);
}

const QPixmap& PictureBox::picture() const {
  // The ratio can change when the window moves to another screen; the
  // picture follows it.
  const bool highDpi = devicePixelRatio() > 1.0;
  if (!picture_.isNull() && highDpi == pictureForHighDpi_) return picture_;
  picture_ = QPixmap();
  if (highDpi) {
    // Loading a file by name does not look for its @2x file by itself. The
    // reader takes the ratio 2 from an "@2x" name, unless the environment
    // turns that off; it is set here so as not to depend on it.
    const QString file = HighDpiFile(resource_);
    if (QFile::exists(file) && picture_.load(file)) picture_.setDevicePixelRatio(2.0);
  }
  if (picture_.isNull() && !picture_.load(resource_)) {
    qFatal("The picture %s cannot be read", qPrintable(resource_));
  }
  pictureForHighDpi_ = highDpi;
  return picture_;
}

int PictureBox::borderWidth() const { return border_ ? kSunkenBorder : 0; }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int b = borderWidth();
  const QRect inner = rect().adjusted(b, b, -b, -b);
  painter.setClipRect(inner);
  // At the ratio of its file a picture is copied pixel for pixel; at any other
  // one (a 1x file on a 200 % screen, a 2x file at 150 %) it is resampled.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(inner.topLeft(), picture());
  painter.setClipping(false);
  if (border_) DrawSunkenBorder(painter, rect(), palette());
}

}  // namespace ui
