#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

// What the section and rating plots share in drawing their text.
namespace plot {

// The plots are laid out by QFontMetricsF(font): the font measured as on the
// screen. On a device of another resolution (an SVG generator, a PDF page)
// a point size would draw text of another size than the layout made room
// for, so the text is drawn in a font scaled to the device.
QFont FontForDevice(const QFont& font, const QPainter& painter);

// A label whose corner or edge named by `alignment` is at `anchor`, on a box
// of the background colour so that it reads over lines and fills. Gives the
// box.
QRectF LabelRect(const QFont& font, const QString& text, QPointF anchor, Qt::Alignment alignment);
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, const QColor& color,
               const QColor& background);

// The reason a plot has nothing to draw, in words in the middle of it.
void DrawReason(QPainter& painter, const QRectF& area, const QString& reason, const QColor& color);

}  // namespace plot
