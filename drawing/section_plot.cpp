#include "drawing/section_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/label_text.h"
#include "drawing/plot_axis.h"
#include "drawing/plot_painting.h"
#include "drawing/ticks.h"
#include "hydraulics/rating.h"

namespace drawing {

namespace {

const QString kDistanceTitle = QStringLiteral("Distance across the section (ft)");
const QString kHeightTitle = QStringLiteral("Height above the lowest point (ft)");
const QString kNoSection = QStringLiteral("The dimensions give no section to draw.");

// The height drawn where there is no rating to give it.
double TopWithoutBasis(const calc::FlowCase& section, const SectionPlot& plot) {
  double greatest = 0;
  for (const auto& depth : {plot.depth, plot.normal_depth, plot.critical_depth}) {
    if (depth && std::isfinite(*depth)) greatest = std::max(greatest, *depth);
  }
  if (greatest > 0) return 1.25 * greatest;
  if (section.shape == calc::ChannelShape::Circular && section.width > 0) return section.width;
  return 1;
}

// Feet to pixels, the same scale across and up.
struct SectionFrame {
  QRectF box;                                       // inside the axes
  double left = 0, bottom = 0, right = 1, top = 1;  // ft at the box's edges
  double scale = 1;                                 // pixels per ft
  QPointF At(double x, double y) const {
    return {box.left() + (x - left) * scale, box.bottom() - (y - bottom) * scale};
  }
  QPointF At(const calc::SectionPoint& point) const { return At(point.x, point.y); }
};

struct DataBounds {
  double left, right, top;
};

DataBounds BoundsOf(const SectionPlot& plot) {
  DataBounds bounds{0, 0, plot.outline.top};
  bool first = true;
  for (const auto& point : plot.outline.boundary) {
    bounds.left = first ? point.x : std::min(bounds.left, point.x);
    bounds.right = first ? point.x : std::max(bounds.right, point.x);
    bounds.top = std::max(bounds.top, point.y);
    first = false;
  }
  return bounds;
}

// The section fills the box at one scale both ways, with `label_room`
// pixels kept at its right for the depth lines' labels.
SectionFrame FrameIn(const QRectF& box, const SectionPlot& plot, qreal label_room) {
  const DataBounds bounds = BoundsOf(plot);
  const double width = std::max(bounds.right - bounds.left, 1e-9);
  const double height = std::max(bounds.top, 1e-9);
  const double pad = 0.04 * std::max(width, height);
  // Open channels are cut into the ground: show some earth beneath the bed.
  const double below = plot.outline.closed ? pad : 0.1 * std::max(height, 0.2 * width);
  label_room = std::min(label_room, box.width() * 0.4);
  SectionFrame frame;
  frame.box = box;
  const double span_x = width + 2 * pad;
  const double span_y = height + pad + below;
  frame.scale = std::min((box.width() - label_room) / span_x, box.height() / span_y);
  // The spare room on the longer side widens the view about the section
  // and its labels.
  const double spare = box.width() - span_x * frame.scale - label_room;
  frame.left = bounds.left - pad - spare / 2 / frame.scale;
  frame.right = frame.left + box.width() / frame.scale;
  frame.bottom = -below;
  frame.top = frame.bottom + box.height() / frame.scale;
  return frame;
}

struct DepthLine {
  QString words;
  double depth;
  bool normal;  // else critical
};

std::vector<DepthLine> DepthLinesOf(const SectionPlot& plot) {
  std::vector<DepthLine> lines;
  if (plot.normal_depth && std::isfinite(*plot.normal_depth)) {
    lines.push_back({QStringLiteral("Normal depth %1 ft").arg(ShortNumber(*plot.normal_depth)),
                     *plot.normal_depth, true});
  }
  if (plot.critical_depth && std::isfinite(*plot.critical_depth)) {
    lines.push_back({QStringLiteral("Critical depth %1 ft").arg(ShortNumber(*plot.critical_depth)),
                     *plot.critical_depth, false});
  }
  return lines;
}

struct SectionLayout {
  SectionFrame frame;
  Ticks across;
  Ticks up;
};

SectionLayout LayoutOf(const QRectF& area, const SectionPlot& plot, const QFontMetricsF& metrics) {
  const qreal line = metrics.height();
  const qreal gap = line * 0.4;
  // The height labels' width is known only once the scale is; measure them
  // on a first layout and make room for them on the second.
  qreal label_width = metrics.horizontalAdvance(QStringLiteral("00.0"));
  qreal label_room = 0;
  for (const DepthLine& line : DepthLinesOf(plot)) {
    label_room = std::max(label_room, metrics.horizontalAdvance(line.words) + 12);
  }
  SectionLayout layout;
  for (int pass = 0; pass < 3; ++pass) {
    const QRectF box =
        area.adjusted(line + 2 * gap + label_width, 2 * line + 2 * gap,
                      -metrics.horizontalAdvance(QStringLiteral("000")), -(2 * line + 2 * gap));
    layout.frame = FrameIn(box, plot, label_room);
    layout.up = RoundTicks(0, layout.frame.top, MostTicks(layout.frame.box.height(), 2.2 * line));
    // The widest label of any pass: a narrower box can change the ticks, and
    // labels wider than their room would run into the axis title.
    const qreal widest = WidestTickLabel(layout.up, metrics, layout.frame.top);
    label_width = pass == 0 ? widest : std::max(label_width, widest);
  }
  const qreal across_label = metrics.horizontalAdvance(QStringLiteral("-000.0")) + 2 * line;
  layout.across = RoundTicks(layout.frame.left, layout.frame.right,
                             MostTicks(layout.frame.box.width(), across_label));
  return layout;
}

QPolygonF PolygonOf(const std::vector<calc::SectionPoint>& points, const SectionFrame& frame) {
  QPolygonF polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const auto& point : points) polygon << frame.At(point);
  return Simplified(polygon);
}

void DrawGround(QPainter& painter, const SectionPlot& plot, const SectionFrame& frame,
                const PlotColors& colors) {
  const QPolygonF bed = PolygonOf(plot.outline.boundary, frame);
  if (!plot.outline.closed) {
    // The earth: outside the bed, from its top at each side down to the
    // bottom of the view.
    QPolygonF earth = bed;
    const QRectF& box = frame.box;
    earth << QPointF(box.right() + 1, bed.back().y()) << QPointF(box.right() + 1, box.bottom() + 1)
          << QPointF(box.left() - 1, box.bottom() + 1) << QPointF(box.left() - 1, bed.front().y());
    QColor fill = colors.ground;
    fill.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Opaque(fill, colors.background));
    painter.drawPolygon(earth);
  }
}

void DrawWater(QPainter& painter, const SectionPlot& plot, const SectionFrame& frame,
               const PlotColors& colors) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Opaque(colors.water, colors.background));
  for (const auto& pool : plot.water.pools) painter.drawPolygon(PolygonOf(pool, frame));
  if (!plot.water.left || !plot.water.right) return;  // a full pipe has no surface
  painter.setBrush(Qt::NoBrush);
  painter.setPen(LinePen(colors.water_surface, 2));
  const double depth = plot.water.depth;
  for (const auto& pool : plot.water.pools) {
    // The surface of each pool spans its points at the water's height.
    double from = 0, to = 0;
    bool any = false;
    for (const auto& point : pool) {
      if (std::abs(point.y - depth) > 1e-9 * (1 + depth)) continue;
      from = any ? std::min(from, point.x) : point.x;
      to = any ? std::max(to, point.x) : point.x;
      any = true;
    }
    if (any) painter.drawLine(frame.At(from, depth), frame.At(to, depth));
  }
}

void DrawDepthLines(QPainter& painter, const QFont& font, const SectionPlot& plot,
                    const SectionFrame& frame, const PlotColors& colors) {
  const std::vector<DepthLine> lines = DepthLinesOf(plot);
  const auto color = [&colors](const DepthLine& line) {
    return line.normal ? colors.normal_depth : colors.critical_depth;
  };
  const QRectF& box = frame.box;
  for (const auto& line : lines) {
    const qreal y = frame.At(0, line.depth).y();
    painter.setPen(LinePen(color(line), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
  }
  // Labels above their lines at the right; where two lines are too close
  // for both, the lower line's label goes beneath it, or at the left where
  // there is no room beneath.
  std::vector<QRectF> placed;
  std::vector<std::size_t> order(lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return lines[a].depth > lines[b].depth; });
  for (std::size_t i : order) {
    const qreal y = frame.At(0, lines[i].depth).y();
    const QPointF anchor(box.right() - 4, y - 1);
    QRectF label = LabelRect(font, lines[i].words, anchor, Qt::AlignRight | Qt::AlignBottom);
    const bool clashes = std::any_of(placed.begin(), placed.end(),
                                     [&](const QRectF& other) { return other.intersects(label); });
    if (clashes || label.top() < box.top()) {
      label = LabelRect(font, lines[i].words, QPointF(anchor.x(), y + 1),
                        Qt::AlignRight | Qt::AlignTop);
      // Beneath a line near the bottom it would be cut: above it at the
      // left instead.
      if (label.bottom() > box.bottom()) {
        label = LabelRect(font, lines[i].words, QPointF(box.left() + 4, y - 1),
                          Qt::AlignLeft | Qt::AlignBottom);
      }
    }
    placed.push_back(label);
    DrawLabel(painter, label, lines[i].words, color(lines[i]), colors.background);
  }
}

void DrawArrowHead(QPainter& painter, QPointF tip, qreal direction, qreal size) {
  const QPolygonF head{tip, QPointF(tip.x() - direction * size, tip.y() - size * 0.4),
                       QPointF(tip.x() - direction * size, tip.y() + size * 0.4)};
  painter.drawPolygon(head);
}

// The top width as a drawing's dimension: a line with arrows above the
// section, between lines raised from the ends of the water surface.
void DrawTopWidth(QPainter& painter, const QFont& font, const SectionPlot& plot,
                  const SectionFrame& frame, const PlotColors& colors) {
  if (!plot.top_width || !plot.water.left || !plot.water.right) return;
  const QFontMetricsF metrics(font);
  // Just above the section where there is room for it and its label, else
  // in the margin above the plot.
  const qreal above_section = frame.At(0, BoundsOf(plot).top).y() - metrics.height() * 0.8;
  const qreal line_y = std::max(above_section, frame.box.top() - metrics.height() * 0.5);
  const qreal from = frame.At(*plot.water.left, 0).x();
  const qreal to = frame.At(*plot.water.right, 0).x();
  const qreal surface = frame.At(0, plot.water.depth).y();
  painter.setPen(LinePen(colors.text, 1, Qt::DotLine));
  painter.drawLine(QPointF(from, surface), QPointF(from, line_y - 3));
  painter.drawLine(QPointF(to, surface), QPointF(to, line_y - 3));
  painter.setPen(LinePen(colors.text, 1));
  painter.drawLine(QPointF(from, line_y), QPointF(to, line_y));
  const qreal head = std::min(8.0, (to - from) / 3);
  if (head > 1) {
    painter.setBrush(colors.text);
    DrawArrowHead(painter, QPointF(from, line_y), -1, head);
    DrawArrowHead(painter, QPointF(to, line_y), 1, head);
    painter.setBrush(Qt::NoBrush);
  }
  const QString words = QStringLiteral("Top width %1 ft").arg(ShortNumber(*plot.top_width));
  QRectF label = LabelRect(font, words, QPointF((from + to) / 2, line_y - 2),
                           Qt::AlignHCenter | Qt::AlignBottom);
  // Kept within the plot where the water is near one side.
  const QRectF& box = frame.box;
  if (label.left() < box.left()) label.moveLeft(box.left());
  if (label.right() > box.right()) label.moveRight(box.right());
  DrawLabel(painter, label, words, colors.text, colors.background);
}

// Distance along the bottom, height up the left, each where the frame puts
// its feet.
std::array<PlotAxis, 2> AxesOf(const SectionLayout& layout, const PlotColors& colors) {
  const SectionFrame frame = layout.frame;
  PlotAxis across{AxisSide::kBottom,
                  kDistanceTitle,
                  colors.text,
                  layout.across,
                  frame.left,
                  frame.right,
                  true,
                  [frame](double x) { return frame.At(x, 0).x(); }};
  PlotAxis up{
      AxisSide::kLeft, kHeightTitle, colors.text, layout.up,
      frame.bottom,    frame.top,    true,        [frame](double y) { return frame.At(0, y).y(); }};
  return {std::move(across), std::move(up)};
}

}  // namespace

SectionPlot SectionPlotOf(const calc::RatingBasisOutcome& resolved,
                          const calc::FlowDetails& details) {
  SectionPlot plot;
  plot.depth = details.depth.value;
  plot.normal_depth = details.normal_depth.value;
  plot.critical_depth = details.critical_depth.value;
  plot.top_width = details.top_width.value;
  const calc::FlowCase& section = resolved.basis ? resolved.basis->section : resolved.section;
  double top = resolved.basis ? resolved.basis->range_top : TopWithoutBasis(section, plot);
  if (plot.depth && std::isfinite(*plot.depth)) top = std::max(top, *plot.depth);
  plot.outline = calc::OutlineOf(section, top);
  if (plot.outline.boundary.size() < 2) {
    plot.outline = {};
    const std::string& why =
        !details.area.reason.empty() ? details.area.reason : details.depth.reason;
    plot.reason = why.empty() ? kNoSection.toStdString() : why;
    return plot;
  }
  if (plot.depth && std::isfinite(*plot.depth)) plot.water = calc::WaterAt(section, *plot.depth);
  return plot;
}

void DrawSectionPlot(QPainter& painter, const QRectF& area, const SectionPlot& plot,
                     const PlotColors& colors, const QFont& font) {
  painter.save();
  StartPlot(painter, area, font, colors.background);
  if (plot.outline.boundary.size() < 2) {
    DrawReason(painter, area, QString::fromStdString(plot.reason), colors.text);
    painter.restore();
    return;
  }
  const QFontMetricsF metrics(font);
  const SectionLayout layout = LayoutOf(area, plot, metrics);
  const SectionFrame& frame = layout.frame;
  painter.save();
  painter.setClipRect(frame.box);
  DrawGround(painter, plot, frame, colors);
  DrawWater(painter, plot, frame, colors);
  const std::array<PlotAxis, 2> axes = AxesOf(layout, colors);
  DrawGrid(painter, frame.box, axes, colors);
  // The bed over the water's edge, so that the water sits inside it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(LinePen(colors.ground, plot.outline.closed ? 3 : 2.5));
  painter.drawPolyline(PolygonOf(plot.outline.boundary, frame));
  DrawDepthLines(painter, font, plot, frame, colors);
  painter.restore();
  DrawAxes(painter, area, frame.box, axes, metrics, colors);
  DrawTopWidth(painter, font, plot, frame, colors);
  painter.restore();
}

}  // namespace drawing
