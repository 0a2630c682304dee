#pragma once

#include <QObject>
#include <vector>

#include "calc/calculator_sheet.h"
#include "ui/controls.h"

class QCheckBox;

namespace ui {

// Ties the window's text boxes, option buttons and formula check box to the
// sheet, both ways. What the user types, or assistive technology sets, goes to
// the sheet as it is typed; what the sheet changes (a calculation's result, a
// field's state) shows in the box at once, without repainting until control
// returns to the event loop.
class SheetBinding : public QObject {
  Q_OBJECT

 public:
  SheetBinding(calc::CalculatorSheet& sheet, const Controls& controls);
  ~SheetBinding() override;
  SheetBinding(const SheetBinding&) = delete;
  SheetBinding& operator=(const SheetBinding&) = delete;

  // Enables or disables the formula check box, on the window and in the sheet.
  void SetFormulaBoxEnabled(bool enabled);
  // Ticks or clears the formula check box; a change of the tick is told to
  // whoever follows the box's toggled signal, as a user's click would be.
  void SetFormulaBoxTicked(bool ticked);

 private:
  const FieldBox* BoundOf(calc::FieldRef field) const;
  void ShowText(const FieldBox& bound);
  void ShowState(const FieldBox& bound);

  calc::CalculatorSheet& sheet_;
  std::vector<FieldBox> bound_;
  QCheckBox* formulae_;
  bool showing_text_ = false;  // a text of the sheet is on its way into a box
};

}  // namespace ui
