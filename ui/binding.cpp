#include "ui/binding.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility.h"
#include "ui/buttons.h"
#include "ui/look.h"

namespace ui {

using calc::FieldArray;
using calc::FieldRef;

SheetBinding::SheetBinding(calc::CalculatorSheet& sheet, const Controls& controls)
    : sheet_(sheet),
      bound_(controls.boxes),
      shapes_(controls.optShape),
      modes_(controls.optCalculate),
      formulae_(controls.chkFormulae) {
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
    // text, which is no edit). The sheet's own texts come back here as well,
    // and it takes them for what they are, no change.
    connect(b.box, &QLineEdit::textChanged, this, [this, field = b.field](const QString& text) {
      sheet_.SetText(field, text.toStdString());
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

  // An option tells the sheet when it is selected or cleared, and the window
  // when it is clicked: Qt raises toggled, for each option that changes, before
  // clicked.
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const auto shape = static_cast<calc::ChannelShape>(i);
    connect(shapes_[i], &QRadioButton::toggled, this,
            [this, shape](bool on) { sheet_.SetShapeOption(shape, on); });
    connect(shapes_[i], &QRadioButton::clicked, this, [this, shape] { emit shapeChosen(shape); });
    ShowChoice(calc::Choice::ShapeOption, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < modes_.size(); ++i) {
    const auto mode = static_cast<calc::CalculationMode>(i);
    connect(modes_[i], &QRadioButton::toggled, this,
            [this, mode](bool on) { sheet_.SetModeOption(mode, on); });
    connect(modes_[i], &QRadioButton::clicked, this,
            [this, mode] { emit calculationChosen(mode); });
    ShowChoice(calc::Choice::ModeOption, static_cast<int>(i));
  }
  // toggled, not clicked: assistive technology toggles a check box without a
  // click. A tick the box only shows for the sheet is no user's.
  connect(formulae_, &QCheckBox::toggled, this, [this](bool on) {
    if (on == sheet_.FormulaBoxTicked()) return;
    sheet_.SetFormulaBoxTicked(on);
    emit formulaBoxToggled(on);
  });
  ShowChoice(calc::Choice::FormulaBoxTicked, 0);
  ShowChoice(calc::Choice::FormulaBoxEnabled, 0);
  sheet_.SetChoiceObserver([this](calc::Choice choice, int index) { ShowChoice(choice, index); });

  for (std::size_t i = 0; i < controls.cmdPoints.size(); ++i) {
    connect(controls.cmdPoints[i], &QPushButton::clicked, this,
            [this, i] { emit pointClicked(static_cast<int>(i)); });
  }
  connect(controls.cmdCalculate, &QPushButton::clicked, this, &SheetBinding::calculateClicked);
  connect(controls.cmdQuit, &QPushButton::clicked, this, &SheetBinding::exitClicked);
}

SheetBinding::~SheetBinding() {
  sheet_.SetFieldObserver(nullptr);
  sheet_.SetChoiceObserver(nullptr);
}

const FieldBox* SheetBinding::BoundOf(FieldRef field) const {
  for (const FieldBox& b : bound_) {
    if (b.field == field) return &b;
  }
  return nullptr;
}

void SheetBinding::ShowText(const FieldBox& b) {
  const QString text = QString::fromStdString(sheet_.Text(b.field));
  // The box that the text came from already shows it, where the user is
  // typing.
  if (b.box->text() == text) return;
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

void SheetBinding::ShowChoice(calc::Choice choice, int index) {
  const auto i = static_cast<std::size_t>(index);
  switch (choice) {
    case calc::Choice::ShapeOption:
      if (i < shapes_.size()) {
        shapes_[i]->setChecked(sheet_.IsShapeOptionSelected(static_cast<calc::ChannelShape>(i)));
      }
      break;
    case calc::Choice::ModeOption:
      if (i < modes_.size()) {
        modes_[i]->setChecked(sheet_.IsModeOptionSelected(static_cast<calc::CalculationMode>(i)));
      }
      break;
    case calc::Choice::FormulaBoxTicked:
      formulae_->setChecked(sheet_.FormulaBoxTicked());
      break;
    case calc::Choice::FormulaBoxEnabled:
      formulae_->setEnabled(sheet_.FormulaBoxEnabled());
      break;
  }
}

}  // namespace ui
