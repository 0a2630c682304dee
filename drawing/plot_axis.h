#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <functional>
#include <limits>
#include <span>

#include "drawing/plot_colors.h"
#include "drawing/ticks.h"

class QPainter;

// The axes every plot draws about its frame, one routine for all of them:
// the plots differ only in what they draw inside.
namespace drawing {

// The side of the frame an axis runs along.
enum class AxisSide { kBottom, kTop, kLeft };

// One axis of a plot: its title, its round ticks (whose decimals are the
// labels' format), the side it is drawn on, and where along it a value
// falls.
struct PlotAxis {
  AxisSide side = AxisSide::kBottom;
  QString title;
  QColor title_color;
  Ticks ticks;
  // The values at the frame's two ends: a tick beyond them is not drawn.
  double low = 0;
  double high = 1;
  // Lines across the frame at the ticks; a second quantity on the top axis
  // has none, so that the grid stays the bottom axis'.
  bool gridded = true;
  // The pixel of a value: x along a bottom or top axis, y up a left one.
  // The plot's own mapping, so that the ticks fall exactly where it draws.
  std::function<qreal(double)> pixel_of;
};

// The most ticks that fit along `pixels` at `per_tick` pixels a tick, at
// least 2.
int MostTicks(double pixels, double per_tick);

// The widest label of the ticks at or below `highest`, by `metrics`.
qreal WidestTickLabel(const Ticks& ticks, const QFontMetricsF& metrics,
                      double highest = std::numeric_limits<double>::infinity());

// The lines across `box` at the gridded axes' ticks. Drawn over the plot's
// fills, which are opaque: blending a fill over a large image is slow, and
// the grid reads over them.
void DrawGrid(QPainter& painter, const QRectF& box, std::span<const PlotAxis> axes,
              const PlotColors& colors);

// The frame `box`, each axis' ticks with their labels outside it and the
// axis' title beyond them: a left axis' title turned to read upwards at the
// left edge of `area`. Laid out by `metrics`, the font as the screen
// measures it.
void DrawAxes(QPainter& painter, const QRectF& area, const QRectF& box,
              std::span<const PlotAxis> axes, const QFontMetricsF& metrics,
              const PlotColors& colors);

}  // namespace drawing
