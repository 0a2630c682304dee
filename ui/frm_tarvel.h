#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "calc/calculator_sheet.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ui {

class OuterSize;
class SheetBinding;

inline constexpr char kWindowCaption[] = " Manning Equation";

// The calculator's one window. It owns the calculator sheet, shows it in its
// controls and forwards what the user types and clicks; it computes nothing
// itself. Created in the state it opens with: the load step has run, the
// rectangular sketch and its formula panel are shown, and the window has its
// start size, centred on the screen.
class frmTarvel : public QWidget {
 public:
  explicit frmTarvel(QWidget* parent = nullptr);
  ~frmTarvel() override;

  calc::CalculatorSheet& sheet() { return sheet_; }
  const calc::CalculatorSheet& sheet() const { return sheet_; }
  // The outer size the window asks for, frame included, in pixels.
  QSize WantedOuterSize() const;

 private:
  void Connect();
  void CentreOnScreen();

  // The reactions.
  void Load();
  void ChooseCalculation(int index);
  void ChooseShape(int index);
  void ShowFormulae();
  void PointClicked(int index);
  void CalculateClicked();
  void Exit();

  // The sheet lives as long as the window and outlives the binding to it.
  calc::CalculatorSheet sheet_;
  std::unique_ptr<SheetBinding> binding_;
  OuterSize* outer_size_ = nullptr;

  std::array<QWidget*, calc::kShapeCount> picShape_{};
  std::array<QWidget*, 5> fraFormulae_{};
  std::array<QRadioButton*, calc::kShapeCount> optShape_{};
  std::array<QRadioButton*, calc::kModeCount> optCalculate_{};
  std::array<QPushButton*, 7> cmdPoints_{};
  QCheckBox* chkFormulae_ = nullptr;
  QPushButton* cmdQuit_ = nullptr;
  QPushButton* cmdCalculate_ = nullptr;
};

}  // namespace ui
