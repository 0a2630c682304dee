#include "ui/widgets.h"

#include <QFile>
#include <QImageReader>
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

QString PictureBox::fileForScreen(bool highDpi) const {
  if (highDpi) {
    const QString file = HighDpiFile(resource_);
    if (QFile::exists(file)) return file;
  }
  return resource_;
}

qreal PictureBox::RatioOf(const QString& file) const { return file == resource_ ? 1.0 : 2.0; }

QRect PictureBox::innerArea() const {
  const int b = borderWidth();
  return rect().adjusted(b, b, -b, -b);
}

QSize PictureBox::pictureSize() const {
  const bool highDpi = devicePixelRatio() > 1.0;
  const QString file = fileForScreen(highDpi);
  const QSize size = QImageReader(file).size();
  return file == resource_ ? size : size / 2;
}

namespace {

// The part of the picture in `file` that a box of `shown` pixels shows, or a
// null image with the reader's reason in `error`. Touches nothing but its
// arguments, so it can run on another thread.
QImage DecodeShownPart(const QString& file, qreal ratio, QSize shown, QString* error) {
  QImageReader reader(file);
  // Loading a file by name does not look for its @2x file by itself, and the
  // reader takes the ratio 2 from an "@2x" name only unless the environment
  // turns that off: the ratio is set here so as not to depend on it.
  reader.setAutoTransform(false);
  const QRect whole(QPoint(0, 0), reader.size());
  const QRect part = whole.intersected(QRect(QPoint(0, 0), (QSizeF(shown) * ratio).toSize()));
  // The JPEG reader stops at the last row it is asked for.
  if (!part.isEmpty() && part != whole) reader.setClipRect(part);
  QImage image = reader.read();
  if (image.isNull()) {
    *error = reader.errorString();
    return image;
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

void PictureBox::DecodeAhead() {
  if (ahead_.valid() || !picture_.isNull()) return;
  aheadForHighDpi_ = devicePixelRatio() > 1.0;
  aheadShown_ = innerArea().size();
  const QString file = fileForScreen(aheadForHighDpi_);
  const qreal ratio = RatioOf(file);
  ahead_ = std::async(std::launch::async, [file, ratio, shown = aheadShown_] {
    Decoded decoded;
    decoded.image = DecodeShownPart(file, ratio, shown, &decoded.error);
    return decoded;
  });
}

const QPixmap& PictureBox::picture() const {
  // The ratio can change when the window moves to another screen; the
  // picture follows it.
  const bool highDpi = devicePixelRatio() > 1.0;
  const QSize shown = innerArea().size();
  if (!picture_.isNull() && highDpi == pictureForHighDpi_ && shown == pictureShown_) {
    return picture_;
  }
  const QString file = fileForScreen(highDpi);
  Decoded decoded;
  if (ahead_.valid()) {
    decoded = ahead_.get();
    // Decoded for a size or screen the box no longer has.
    if (highDpi != aheadForHighDpi_ || shown != aheadShown_) decoded = {};
  }
  if (decoded.image.isNull() && decoded.error.isEmpty()) {
    decoded.image = DecodeShownPart(file, RatioOf(file), shown, &decoded.error);
  }
  if (decoded.image.isNull()) {
    qFatal("The picture %s cannot be read: %s", qPrintable(file), qPrintable(decoded.error));
  }
  picture_ = QPixmap::fromImage(std::move(decoded.image));
  pictureForHighDpi_ = highDpi;
  pictureShown_ = shown;
  return picture_;
}

int PictureBox::borderWidth() const { return border_ ? kSunkenBorder : 0; }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inner = innerArea();
  painter.setClipRect(inner);
  // At the ratio of its file a picture is copied pixel for pixel; at any other
  // one (a 1x file on a 200 % screen, a 2x file at 150 %) it is resampled.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(inner.topLeft(), picture());
  painter.setClipping(false);
  if (border_) DrawSunkenBorder(painter, rect(), palette());
}

}  // namespace ui
