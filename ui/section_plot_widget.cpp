#include "ui/section_plot_widget.h"

#include <QPainter>

#include "hydraulics/detail_text.h"

namespace ui {

SectionPlotWidget::SectionPlotWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plotSection"));
  setMinimumSize(240, 180);
  setAccessibleName(QStringLiteral("Section plot"));
  // A stop of the tab order, so that a screen reader reaches what it shows.
  setFocusPolicy(Qt::TabFocus);
}

namespace {

QString FeetText(const char* caption, const std::optional<double>& value) {
  if (!value) return {};
  return QStringLiteral("%1 %2 ft")
      .arg(QLatin1String(caption),
           QString::fromStdString(calc::NumberText(*value, calc::NumberStyle::Shown)));
}

// What the plot shows, in words: "Water at 1 ft, normal depth 1 ft, ...".
QString Described(const drawing::SectionPlot& plot) {
  if (!plot.reason.empty()) return QString::fromStdString(plot.reason);
  QStringList parts;
  for (const QString& part :
       {FeetText("Water at", plot.depth), FeetText("normal depth", plot.normal_depth),
        FeetText("critical depth", plot.critical_depth), FeetText("top width", plot.top_width)}) {
    if (!part.isEmpty()) parts << part;
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

void SectionPlotWidget::SetPlot(drawing::SectionPlot plot) {
  plot_ = std::move(plot);
  const QString described = Described(plot_);
  if (accessibleDescription() != described) setAccessibleDescription(described);
  update();
}

void SectionPlotWidget::paintEvent(QPaintEvent* /*event*/) {
  ++paints_;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing::DrawSectionPlot(painter, QRectF(rect()), plot_,
                           drawing::PlotColors::FromPalette(palette()), font());
}

}  // namespace ui
