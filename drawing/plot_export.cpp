#include "drawing/plot_export.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace drawing {

QByteArray PlotSvg(const PlotPainter& paint, QSize size, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  // One unit of the view box a logical pixel, as on the screen the plot's
  // fonts are measured for.
  generator.setResolution(QImage(1, 1, QImage::Format_ARGB32).logicalDpiY());
  QPainter painter(&generator);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return buffer.data();
}

QByteArray PlotPng(const PlotPainter& paint, QSize size, qreal pixel_ratio) {
  const QSize pixels(static_cast<int>(std::lround(size.width() * pixel_ratio)),
                     static_cast<int>(std::lround(size.height() * pixel_ratio)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(image);
  return buffer.data();
}

}  // namespace drawing
