#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace drawing {

// Draws a plot into a rectangle: DrawSectionPlot or DrawRatingPlot bound to
// their data.
using PlotPainter = std::function<void(QPainter&, const QRectF&)>;

// The plot as an SVG document of vectors (QSvgGenerator), `size` in points.
QByteArray PlotSvg(const PlotPainter& paint, QSize size, const QString& title);
// The plot as a PNG image of `size` logical pixels at `pixel_ratio`.
QByteArray PlotPng(const PlotPainter& paint, QSize size, qreal pixel_ratio);

}  // namespace drawing
