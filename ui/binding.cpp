#include "ui/binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "ui/accessibility.h"
#include "ui/look.h"

namespace ui {

using calc::FieldArray;
using calc::FieldRef;

SheetBinding::SheetBinding(calc::CalculatorSheet& sheet, const Controls& controls)
    : sheet_(sheet), bound_(controls.boxes), formulae_(controls.chkFormulae) {
  for (const FieldBox& b : bound_) {
    ShowText(b);
    // The point grid keeps the colours the layout gives it: its cells have no
    // display state of their own to show, but still tell a screen reader theirs.
    if (b.field.array != FieldArray::txtX && b.field.array != FieldArray::txtY) {
      ShowState(b);
    } else {
      DescribeState(b.box, sheet_.State(b.field));
    }
    // Every text that reaches the box goes to the sheet: typed, or set by
    // assistive technology (a screen reader or voice control sets the whole
    // text, which is no edit). Only the sheet's own texts coming back are not.
    connect(b.box, &QLineEdit::textChanged, this, [this, field = b.field](const QString& text) {
      if (!showing_text_) sheet_.SetText(field, text.toStdString());
    });
  }
  sheet_.SetFieldObserver([this](FieldRef field, calc::FieldChange change) {
    const FieldBox* b = BoundOf(field);
    if (b == nullptr) return;
    if (change == calc::FieldChange::Text) {
      ShowText(*b);
    } else {
      ShowState(*b);
    }
  });

  for (std::size_t i = 0; i < controls.optShape.size(); ++i) {
    QRadioButton* option = controls.optShape[i];
    const auto shape = static_cast<calc::ChannelShape>(i);
    option->setChecked(sheet_.IsShapeOptionSelected(shape));
    connect(option, &QRadioButton::toggled, this,
            [this, shape](bool on) { sheet_.SetShapeOption(shape, on); });
  }
  for (std::size_t i = 0; i < controls.optCalculate.size(); ++i) {
    QRadioButton* option = controls.optCalculate[i];
    const auto mode = static_cast<calc::CalculationMode>(i);
    option->setChecked(sheet_.IsModeOptionSelected(mode));
    connect(option, &QRadioButton::toggled, this,
            [this, mode](bool on) { sheet_.SetModeOption(mode, on); });
  }
  formulae_->setChecked(sheet_.FormulaBoxTicked());
  formulae_->setEnabled(sheet_.FormulaBoxEnabled());
  connect(formulae_, &QCheckBox::toggled, this,
          [this](bool on) { sheet_.SetFormulaBoxTicked(on); });
}

SheetBinding::~SheetBinding() { sheet_.SetFieldObserver(nullptr); }

const FieldBox* SheetBinding::BoundOf(FieldRef field) const {
  for (const FieldBox& b : bound_) {
    if (b.field == field) return &b;
  }
  return nullptr;
}

void SheetBinding::SetFormulaBoxEnabled(bool enabled) {
  formulae_->setEnabled(enabled);
  sheet_.SetFormulaBoxEnabled(enabled);
}

void SheetBinding::SetFormulaBoxTicked(bool ticked) { formulae_->setChecked(ticked); }

void SheetBinding::ShowText(const FieldBox& b) {
  const QString text = QString::fromStdString(sheet_.Text(b.field));
  if (b.box->text() == text) return;
  const QScopedValueRollback showing(showing_text_, true);
  b.box->setText(text);
  // A number longer than its box shows its beginning, sign and leading digits.
  b.box->setCursorPosition(0);
}

void SheetBinding::ShowState(const FieldBox& b) {
  const calc::FieldState state = sheet_.State(b.field);
  const StateColours colours = ColoursOf(state);
  SetBoxColours(b.box, colours.background, colours.text);
  DescribeState(b.box, state);
}

}  // namespace ui
