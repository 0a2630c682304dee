#include "ui/section_plot_widget.h"

#include <QPainter>

namespace ui {

SectionPlotWidget::SectionPlotWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plotSection"));
  setMinimumSize(240, 180);
  setAccessibleName(QStringLiteral("Section plot"));
}

void SectionPlotWidget::SetPlot(plot::SectionPlot plot) {
  plot_ = std::move(plot);
  update();
}

void SectionPlotWidget::paintEvent(QPaintEvent* /*event*/) {
  ++paints_;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  plot::DrawSectionPlot(painter, QRectF(rect()), plot_, plot::PlotColors::FromPalette(palette()),
                        font());
}

}  // namespace ui
