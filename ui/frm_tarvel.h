#pragma once

#include <QWidget>
#include <memory>

#include "calc/calculator_sheet.h"
#include "ui/controls.h"
#include "ui/tab_order.h"

namespace ui {

class DetailsController;
class OuterSize;
class SheetBinding;

inline constexpr char kWindowCaption[] = " Manning Equation";

// The calculator's one window. It owns the calculator sheet, shows it in its
// controls and forwards what the user types and clicks; it computes nothing
// itself. Created in the state it opens with: the load step has run, the
// rectangular sketch and its formula panel are shown, and the window has its
// start size, centred on the screen.
class frmTarvel : public QWidget {
  Q_OBJECT

 public:
  explicit frmTarvel(QWidget* parent = nullptr);
  ~frmTarvel() override;

  calc::CalculatorSheet& sheet() { return sheet_; }
  const calc::CalculatorSheet& sheet() const { return sheet_; }
  // The outer size the window asks for, frame included, in pixels.
  QSize WantedOuterSize() const;
  // The flow details beside the window: opened by Ctrl+D or the context menu.
  DetailsController& details() { return *details_; }

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void Connect();
  void CentreOnScreen();
  // Makes controls built when their part first came into view work as those
  // built with the window do.
  void AddPart(std::span<const BuiltControl> part);
  // Starts reading the pictures and formulas among these controls that are
  // in view, each on a thread of its own.
  void ReadAhead(std::span<const BuiltControl> controls) const;

  // The reactions.
  void Load();
  void ChooseCalculation(calc::CalculationMode mode);
  void ChooseShape(calc::ChannelShape shape);
  void ShowFormulae();
  void PointClicked(int index);
  void CalculateClicked();
  void Exit();

  // The sheet lives as long as the window and outlives the binding to it.
  calc::CalculatorSheet sheet_;
  Controls controls_;
  TabOrder tab_order_{this};
  std::unique_ptr<SheetBinding> binding_;
  OuterSize* outer_size_ = nullptr;
  DetailsController* details_ = nullptr;
};

}  // namespace ui
