#include "ui/binding.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility.h"
#include "ui/buttons.h"
#include "ui/look.h"

namespace ui {

using calc::FieldArray;
using calc::FieldRef;

SheetBinding::SheetBinding(calc::CalculatorSheet& sheet, const Controls& controls) : sheet_(sheet) {
  sheet_.SetFieldObserver([this](FieldRef field, calc::FieldChange change) {
    emit sheetChanged();
    // A field whose box is not built yet shows its text and state once it is.
    const FieldBox* b = BoundOf(field);
    if (b == nullptr) return;
    if (change == calc::FieldChange::Text) {
      ShowText(*b);
    } else {
      ShowState(*b);
    }
  });
  sheet_.SetChoiceObserver([this](calc::Choice choice, int index) {
    emit sheetChanged();
    ShowChoice(choice, index);
  });
  Bind(controls.all);
}

void SheetBinding::Bind(std::span<const BuiltControl> controls) {
  for (const auto& [row, widget] : controls) {
    const int i = row.place.index;
    switch (row.place.slot) {
      case Slot::Field:
        BindBox({row.place.field, static_cast<QLineEdit*>(widget)});
        break;
      case Slot::ShapeOption:
        BindOption(static_cast<OptionButton*>(widget), calc::Choice::ShapeOption, i);
        break;
      case Slot::CalculationOption:
        BindOption(static_cast<OptionButton*>(widget), calc::Choice::ModeOption, i);
        break;
      case Slot::FormulaBox:
        formulae_ = static_cast<CheckBox*>(widget);
        // toggled, not clicked: assistive technology toggles a check box
        // without a click. A tick the box only shows for the sheet is no
        // user's.
        connect(formulae_, &QCheckBox::toggled, this, [this](bool on) {
          if (on == sheet_.FormulaBoxTicked()) return;
          sheet_.SetFormulaBoxTicked(on);
          emit formulaBoxToggled(on);
        });
        ShowChoice(calc::Choice::FormulaBoxTicked, 0);
        ShowChoice(calc::Choice::FormulaBoxEnabled, 0);
        break;
      case Slot::PointButton:
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                [this, i] { emit pointClicked(i); });
        break;
      case Slot::CalculateButton:
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                &SheetBinding::calculateClicked);
        break;
      case Slot::QuitButton:
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                &SheetBinding::exitClicked);
        break;
      case Slot::None:
      case Slot::Sketch:
      case Slot::FormulaPanel:
      case Slot::PointGrid:
        break;
    }
  }
}

void SheetBinding::BindBox(const FieldBox& b) {
  bound_.push_back(b);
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

// An option tells the sheet when it is selected or cleared, and the window
// when it is clicked: Qt raises toggled, for each option that changes, before
// clicked.
void SheetBinding::BindOption(OptionButton* option, calc::Choice group, int index) {
  const bool shape = group == calc::Choice::ShapeOption;
  std::vector<OptionButton*>& options = shape ? shapes_ : modes_;
  const auto at = static_cast<std::size_t>(index);
  if (options.size() <= at) options.resize(at + 1, nullptr);
  options[at] = option;
  if (shape) {
    const auto s = static_cast<calc::ChannelShape>(index);
    connect(option, &QRadioButton::toggled, this,
            [this, s](bool on) { sheet_.SetShapeOption(s, on); });
    connect(option, &QRadioButton::clicked, this, [this, s] { emit shapeChosen(s); });
  } else {
    const auto m = static_cast<calc::CalculationMode>(index);
    connect(option, &QRadioButton::toggled, this,
            [this, m](bool on) { sheet_.SetModeOption(m, on); });
    connect(option, &QRadioButton::clicked, this, [this, m] { emit calculationChosen(m); });
  }
  ShowChoice(group, index);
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
      if (i < shapes_.size() && shapes_[i] != nullptr) {
        shapes_[i]->setChecked(sheet_.IsShapeOptionSelected(static_cast<calc::ChannelShape>(i)));
      }
      break;
    case calc::Choice::ModeOption:
      if (i < modes_.size() && modes_[i] != nullptr) {
        modes_[i]->setChecked(sheet_.IsModeOptionSelected(static_cast<calc::CalculationMode>(i)));
      }
      break;
    case calc::Choice::FormulaBoxTicked:
      if (formulae_ != nullptr) formulae_->setChecked(sheet_.FormulaBoxTicked());
      break;
    case calc::Choice::FormulaBoxEnabled:
      if (formulae_ != nullptr) formulae_->setEnabled(sheet_.FormulaBoxEnabled());
      break;
  }
}

}  // namespace ui
