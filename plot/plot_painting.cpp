#include "plot/plot_painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace plot {

namespace {

// The resolution QFontMetricsF(font) measures at: the screen's, which an
// image made now also has.
int ScreenDpi() {
  static const int dpi = QImage(1, 1, QImage::Format_ARGB32).logicalDpiY();
  return dpi;
}

constexpr qreal kLabelPadding = 2;

}  // namespace

QFont FontForDevice(const QFont& font, const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || font.pointSizeF() <= 0) return font;
  const int device_dpi = device->logicalDpiY();
  if (device_dpi <= 0 || device_dpi == ScreenDpi()) return font;
  QFont scaled = font;
  scaled.setPointSizeF(font.pointSizeF() * ScreenDpi() / device_dpi);
  return scaled;
}

QRectF LabelRect(const QFont& font, const QString& text, QPointF anchor, Qt::Alignment alignment) {
  const QFontMetricsF metrics(font);
  const QSizeF size(metrics.horizontalAdvance(text) + 2 * kLabelPadding,
                    metrics.height() + 2 * kLabelPadding);
  QRectF box(QPointF(0, 0), size);
  if (alignment & Qt::AlignRight) {
    box.moveRight(anchor.x());
  } else if (alignment & Qt::AlignHCenter) {
    box.moveLeft(anchor.x() - size.width() / 2);
  } else {
    box.moveLeft(anchor.x());
  }
  if (alignment & Qt::AlignBottom) {
    box.moveBottom(anchor.y());
  } else if (alignment & Qt::AlignVCenter) {
    box.moveTop(anchor.y() - size.height() / 2);
  } else {
    box.moveTop(anchor.y());
  }
  return box;
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, const QColor& color,
               const QColor& background) {
  painter.save();
  QColor under = background;
  under.setAlpha(215);
  painter.setPen(Qt::NoPen);
  painter.setBrush(under);
  painter.drawRoundedRect(box, 2, 2);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter, text);
  painter.restore();
}

void DrawReason(QPainter& painter, const QRectF& area, const QString& reason, const QColor& color) {
  painter.save();
  painter.setPen(color);
  const qreal inset = std::min(area.width(), area.height()) * 0.1;
  painter.drawText(area.adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap,
                   reason);
  painter.restore();
}

}  // namespace plot
