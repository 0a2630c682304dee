#pragma once

#include <QObject>
#include <span>
#include <vector>

#include "calc/calculator_sheet.h"
#include "ui/controls.h"

namespace ui {

// Ties the window's controls to the sheet, and is the only code that listens
// to them. What the user types, clicks or ticks, or assistive technology sets,
// goes to the sheet first; then the binding tells what the user did through
// its own signals, which the window's reactions follow. What the sheet
// changes (a text, a field's state, an option, the formula box) shows in the
// control at once, without repainting until control returns to the event
// loop, and is no user's doing: it raises none of those signals.
class SheetBinding : public QObject {
  Q_OBJECT

 public:
  // Binds the controls built so far.
  SheetBinding(calc::CalculatorSheet& sheet, const Controls& controls);
  ~SheetBinding() override;
  SheetBinding(const SheetBinding&) = delete;
  SheetBinding& operator=(const SheetBinding&) = delete;

  // Binds controls built later: each shows what the sheet holds now.
  void Bind(std::span<const BuiltControl> controls);

 signals:
  // A click on a shape's or a calculation's option, also on the one already
  // chosen.
  void shapeChosen(calc::ChannelShape shape);
  void calculationChosen(calc::CalculationMode mode);
  void formulaBoxToggled(bool ticked);
  void pointClicked(int index);  // by point, from 0
  void calculateClicked();
  void exitClicked();
  // Any real change of the sheet: a field's text or state, or a choice; also
  // each trial of a depth search.
  void sheetChanged();

 private:
  void BindBox(const FieldBox& bound);
  void BindOption(OptionButton* option, calc::Choice group, int index);
  const FieldBox* BoundOf(calc::FieldRef field) const;
  void ShowText(const FieldBox& bound);
  void ShowState(const FieldBox& bound);
  void ShowChoice(calc::Choice choice, int index);

  calc::CalculatorSheet& sheet_;
  std::vector<FieldBox> bound_;
  std::vector<OptionButton*> shapes_;
  std::vector<OptionButton*> modes_;
  CheckBox* formulae_ = nullptr;
};

}  // namespace ui
