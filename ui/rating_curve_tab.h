#pragma once

#include <QWidget>

#include "hydraulics/rating.h"

class QLabel;
class QSpinBox;

namespace ui {

class RatingPlotWidget;

// The rating curve, the readout under it in words, and the width of the
// n band beside that.
class RatingCurveTab : public QWidget {
  Q_OBJECT

 public:
  explicit RatingCurveTab(QWidget* parent = nullptr);

  void Show(const calc::RatingBasisOutcome& rating);
  RatingPlotWidget* plot() const { return plot_; }
  // The band's half-width as a share of n: 0.2 for ±20 %.
  double band_share() const;

 private:
  void Redraw();
  void ShowReadout();

  calc::RatingBasisOutcome rating_;
  RatingPlotWidget* plot_ = nullptr;
  QLabel* readout_ = nullptr;
  QSpinBox* band_ = nullptr;
};

}  // namespace ui
