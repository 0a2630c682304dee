#include "drawing/plot_painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <utility>
#include <vector>

namespace drawing {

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

QPen LinePen(const QColor& color, qreal width, Qt::PenStyle style) {
  QPen pen(color, width, style);
  pen.setCosmetic(false);
  return pen;
}

QColor Opaque(const QColor& color, const QColor& background) {
  const float alpha = color.alphaF();
  const auto over = [alpha](float top, float under) { return top * alpha + under * (1 - alpha); };
  return QColor::fromRgbF(over(color.redF(), background.redF()),
                          over(color.greenF(), background.greenF()),
                          over(color.blueF(), background.blueF()));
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

QPolygonF Simplified(const QPolygonF& line, qreal tolerance) {
  const qsizetype count = line.size();
  if (count < 3) return line;
  std::vector<bool> keep(static_cast<std::size_t>(count), false);
  keep.front() = keep.back() = true;
  std::vector<std::pair<qsizetype, qsizetype>> spans{{0, count - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    const QPointF a = line[first];
    const QPointF b = line[last];
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    const qreal length = std::hypot(dx, dy);
    qreal farthest = -1;
    qsizetype at = first;
    for (qsizetype i = first + 1; i < last; ++i) {
      const QPointF p = line[i];
      // From the chord, or from its end where the chord has no length (a
      // closed outline's first and last point).
      const qreal distance = length > 0
                                 ? std::abs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / length
                                 : std::hypot(p.x() - a.x(), p.y() - a.y());
      if (distance > farthest) {
        farthest = distance;
        at = i;
      }
    }
    if (farthest > tolerance) {
      keep[static_cast<std::size_t>(at)] = true;
      if (at - first > 1) spans.emplace_back(first, at);
      if (last - at > 1) spans.emplace_back(at, last);
    }
  }
  QPolygonF simplified;
  for (qsizetype i = 0; i < count; ++i) {
    if (keep[static_cast<std::size_t>(i)]) simplified << line[i];
  }
  return simplified;
}

void DrawReason(QPainter& painter, const QRectF& area, const QString& reason, const QColor& color) {
  painter.save();
  painter.setPen(color);
  const qreal inset = std::min(area.width(), area.height()) * 0.1;
  painter.drawText(area.adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap,
                   reason);
  painter.restore();
}

void StartPlot(QPainter& painter, const QRectF& area, const QFont& font, const QColor& background) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(FontForDevice(font, painter));
  painter.fillRect(area, background);
}

}  // namespace drawing
