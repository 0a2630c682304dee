// The window's reactions to its start and to the user's clicks. Apart from
// "Calculate", which hands the sheet to the core, none of them reads or writes
// a field's text: they set display states, what is visible, the check box, the
// focus and the window's size.

#include <QLineEdit>
#include <array>
#include <cmath>

#include "calc/calculate.h"
#include "ui/binding.h"
#include "ui/controls.h"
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

// The fields each calculation takes as given, in the order they are set.
struct ModeInputs {
  std::array<int, 3> text1;  // Text1 indexes, -1 after the last
  bool depthFound;           // the depth field of the shape is found, not given
};
constexpr ModeInputs kModeInputs[calc::kModeCount] = {
    {{3, 4, -1}, false},  // Velocity and Discharge
    {{3, 4, 5}, true},    // Depth given Velocity
    {{3, 4, 6}, true},    // Depth given Discharge
    {{5, 4, -1}, false},  // Slope given Velocity
    {{6, 4, -1}, false},  // Slope given Discharge
    {{3, 5, -1}, false},  // Manning's n given Velocity
    {{3, 6, -1}, false},  // Manning's n given Discharge
};

}  // namespace

void frmTarvel::Load() {
  sheet_.Pi = static_cast<float>(4.0 * std::atan(1.0));
  for (int i = 0; i <= 6; ++i) sheet_.SetFieldState(Text1(i), FieldState::Inactive);
  sheet_.SetFieldState(Text1(3), FieldState::Input);
  sheet_.SetFieldState(Text1(4), FieldState::Input);
  for (QWidget* sketch : controls_.picShape) sketch->hide();
  controls_.picShape[0]->show();
  ShowFormulae();
}

void frmTarvel::ChooseCalculation(int index) {
  const calc::FieldRef depth = calc::txtDepth(sheet_.GetSelectedShape());
  sheet_.SetFieldState(depth, FieldState::Input);
  for (int i = 0; i <= 6; ++i) sheet_.SetFieldState(Text1(i), FieldState::Inactive);
  const ModeInputs& inputs = kModeInputs[index];
  for (int field : inputs.text1) {
    if (field >= 0) sheet_.SetFieldState(Text1(field), FieldState::Input);
  }
  if (inputs.depthFound) sheet_.SetFieldState(depth, FieldState::Inactive);
}

void frmTarvel::ChooseShape(int index) {
  for (QWidget* sketch : controls_.picShape) sketch->hide();
  controls_.picShape[static_cast<std::size_t>(index)]->show();
  ShowFormulae();
}

void frmTarvel::ShowFormulae() {
  for (std::size_t i = 0; i < controls_.fraFormulae.size(); ++i) {
    QWidget* panel = controls_.fraFormulae[i];
    panel->hide();
    if (!sheet_.IsShapeOptionSelected(static_cast<calc::ChannelShape>(i))) continue;
    binding_->SetFormulaBoxEnabled(true);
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
    binding_->SetFormulaBoxEnabled(false);
    // Clearing the tick runs this again at once, through the box's toggled
    // signal, and the nested pass finds the tick already clear.
    binding_->SetFormulaBoxTicked(false);
  }
}

void frmTarvel::PointClicked(int index) {
  QLineEdit* target = controls_.Box(calc::txtX(index + 1));
  target->setSelection(0, static_cast<int>(target->text().size()));
  target->setFocus(Qt::OtherFocusReason);
}

void frmTarvel::CalculateClicked() {
  const calc::CalculationOutcome outcome = calc::Calculate(sheet_);
  if (!outcome.ok) ShowStopMessage(this, QString::fromStdString(outcome.message));
}

void frmTarvel::Exit() { close(); }

}  // namespace ui
