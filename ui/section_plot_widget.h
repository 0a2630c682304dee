#pragma once

#include <QWidget>

#include "drawing/section_plot.h"

namespace ui {

// The section to scale with the water in it, as the drawing library draws it,
// in the window's palette.
class SectionPlotWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SectionPlotWidget(QWidget* parent = nullptr);

  void SetPlot(drawing::SectionPlot plot);
  const drawing::SectionPlot& plot() const { return plot_; }
  // How often it has painted itself.
  int paints() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  drawing::SectionPlot plot_;
  int paints_ = 0;
};

}  // namespace ui
