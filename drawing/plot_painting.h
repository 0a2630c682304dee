#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

// What the section and rating plots share in drawing their text.
namespace drawing {

// The plots are laid out by QFontMetricsF(font): the font measured as on the
// screen. On a device of another resolution (an SVG generator, a PDF page)
// a point size would draw text of another size than the layout made room
// for, so the text is drawn in a font scaled to the device.
QFont FontForDevice(const QFont& font, const QPainter& painter);

// A pen `width` logical pixels wide: it widens with the device pixel ratio
// at 200 % and with the scale a page is drawn at, as the text does.
QPen LinePen(const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine);

// A colour with an alpha as it shows over the background, as an opaque
// colour: an opaque fill is much faster to paint than a blended one.
QColor Opaque(const QColor& color, const QColor& background);

// A label whose corner or edge named by `alignment` is at `anchor`, on a box
// of the background colour so that it reads over lines and fills. Gives the
// box.
QRectF LabelRect(const QFont& font, const QString& text, QPointF anchor, Qt::Alignment alignment);
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, const QColor& color,
               const QColor& background);

// The polyline with the points dropped that lie within `tolerance` pixels of
// the line through their neighbours (Douglas-Peucker). A curve's hundreds of
// points close to a straight line cost the painter's stroker time, and drawn
// within a fraction of a pixel look the same.
QPolygonF Simplified(const QPolygonF& line, qreal tolerance = 0.2);

// The reason a plot has nothing to draw, in words in the middle of it.
void DrawReason(QPainter& painter, const QRectF& area, const QString& reason, const QColor& color);

// Starts a plot on a painter: smooth lines and text, in the font scaled to
// the device, over the background.
void StartPlot(QPainter& painter, const QRectF& area, const QFont& font, const QColor& background);

}  // namespace drawing
