// The window's reactions to its start and to the user's clicks. Apart from
// "Calculate", which hands the sheet to its calculations, none of them reads
// or writes a field's text: they set display states, what is visible, the
// check box, the focus and the window's size.

#include "calc/calculate.h"
#include "calc/calculations.h"
#include "ui/details_controller.h"
#include "ui/field_focus.h"
#include "ui/frm_tarvel.h"
#include "ui/layout_table.h"
#include "ui/outer_size.h"
#include "ui/stop_message.h"

namespace ui {

using calc::FieldState;
using calc::Text1;

namespace {

// Outer sizes of the window, in twips.
constexpr int kNarrowWidth = 8745;
constexpr int kWideWidth = 12600;
constexpr int kTallHeight = 9000;
constexpr int kLowHeight = 6480;

constexpr calc::IndexRange kFlowFields = calc::IndexRangeOf(calc::FieldArray::Text1);

}  // namespace

void frmTarvel::Load() {
  for (int i = kFlowFields.first; i <= kFlowFields.last; ++i) {
    sheet_.SetFieldState(Text1(i), FieldState::Inactive);
  }
  sheet_.SetFieldState(calc::kSlope, FieldState::Input);
  sheet_.SetFieldState(calc::kManningN, FieldState::Input);
  for (QWidget* sketch : controls_.picShape) sketch->hide();
  controls_.picShape[0]->show();
  ShowFormulae();
}

// The fields the calculation is given are inputs, in the order it is given
// them, and the rest of the flow fields inactive; so is the shape's depth
// where it is found.
void frmTarvel::ChooseCalculation(calc::CalculationMode mode) {
  const calc::CalculationFields& calculation = calc::FieldsOf(mode);
  const calc::FieldRef depth = calc::txtDepth(sheet_.GetSelectedShape());
  sheet_.SetFieldState(depth, FieldState::Input);
  for (int i = kFlowFields.first; i <= kFlowFields.last; ++i) {
    sheet_.SetFieldState(Text1(i), FieldState::Inactive);
  }
  for (calc::FieldRef field : calculation.given) sheet_.SetFieldState(field, FieldState::Input);
  if (!calculation.depth_given) sheet_.SetFieldState(depth, FieldState::Inactive);
}

void frmTarvel::ChooseShape(calc::ChannelShape shape) {
  for (QWidget* sketch : controls_.picShape) sketch->hide();
  controls_.picShape[static_cast<std::size_t>(shape)]->show();
  ShowFormulae();
}

void frmTarvel::ShowFormulae() {
  for (std::size_t i = 0; i < controls_.fraFormulae.size(); ++i) {
    QWidget* panel = controls_.fraFormulae[i];
    panel->hide();
    if (!sheet_.IsShapeOptionSelected(static_cast<calc::ChannelShape>(i))) continue;
    sheet_.SetFormulaBoxEnabled(true);
    if (sheet_.FormulaBoxTicked()) {
      outer_size_->SetHeight(Pixels(kTallHeight));
      outer_size_->SetWidth(Pixels(kNarrowWidth));
      panel->show();
    } else {
      outer_size_->SetHeight(Pixels(kLowHeight));
      outer_size_->SetWidth(Pixels(kNarrowWidth));
    }
  }
  if (sheet_.IsShapeOptionSelected(calc::ChannelShape::Irregular)) {
    outer_size_->SetHeight(Pixels(kLowHeight));
    outer_size_->SetWidth(Pixels(kWideWidth));
    sheet_.SetFormulaBoxEnabled(false);
    sheet_.SetFormulaBoxTicked(false);
  }
}

void frmTarvel::PointClicked(int index) {
  FocusWholeText(
      controls_.Box(calc::txtX(calc::IndexRangeOf(calc::FieldArray::txtX).first + index)));
}

void frmTarvel::CalculateClicked() {
  const calc::CalculationOutcome outcome = calc::Calculate(sheet_);
  details_->Calculated(outcome);
  if (outcome.ok) return;
  // An inactive field at fault is selected too: its text is there, in the
  // colour of its box.
  QLineEdit* culprit = outcome.culprit ? controls_.Box(*outcome.culprit) : nullptr;
  ShowStopMessage(this, QString::fromStdString(outcome.message), culprit);
}

void frmTarvel::Exit() { close(); }

}  // namespace ui
