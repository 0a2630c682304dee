#include "calc/calculator_sheet.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "calc/sheet_stop.h"
#include "hydraulics/checked_arithmetic.h"
#include "text/number_text.h"

namespace calc {
namespace {

struct FieldDefault {
  FieldRef field;
  const char* text;
  FieldState state;
};

constexpr FieldState kIn = FieldState::Input;
constexpr FieldState kOff = FieldState::Inactive;

// The texts and states of a freshly opened window: the display of the first
// calculation, slope and n given.
constexpr FieldDefault kDefaults[] = {
    {kAreaField, "Text1", kOff},
    {kWettedPerimeterField, "Text1", kOff},
    {kHydraulicRadiusField, "Text1", kOff},
    {kSlope, "0.1", kIn},
    {kManningN, "0.035", kIn},
    {kVelocity, "2.0", kOff},
    {kDischarge, "1.0", kOff},

    {txtDepth(0), "1", kIn},
    {txtDepth(1), "1", kIn},
    {txtDepth(2), "1", kIn},
    {txtDepth(3), "1", kIn},
    {txtDepth(4), "1", kIn},
    {txtDepth(5), "1", kIn},
    {txtWidth(0), "4", kIn},
    {txtWidth(1), "4", kIn},
    {txtWidth(2), "4", kIn},
    {txtWidth(3), "4", kIn},
    {txtWidth(4), "4", kIn},
    {txtWidth(5), "4", kIn},
    {Text2(0), "0", kIn},
    {Text2(1), "2", kIn},
    {Text2(2), "2", kIn},
    {Text2(3), "0", kIn},
    {Text2(4), "2", kIn},
    {Text2(5), "2", kIn},

    // A symmetric V, six feet wide and three deep, lowest at point 4.
    {txtX(1), "0", kIn},
    {txtX(2), "1", kIn},
    {txtX(3), "2", kIn},
    {txtX(4), "3", kIn},
    {txtX(5), "4", kIn},
    {txtX(6), "5", kIn},
    {txtX(7), "6", kIn},
    {txtY(1), "3", kIn},
    {txtY(2), "2", kIn},
    {txtY(3), "1", kIn},
    {txtY(4), "0", kIn},
    {txtY(5), "1", kIn},
    {txtY(6), "2", kIn},
    {txtY(7), "3", kIn},
};

}  // namespace

CalculatorSheet::CalculatorSheet() {
  for (const FieldDefault& d : kDefaults) {
    Field& f = fields_[static_cast<std::size_t>(SlotOf(d.field))];
    f.text = d.text;
    f.state = d.state;
  }
  shape_options_[0] = true;
  mode_options_[0] = true;
  Pi = static_cast<float>(4.0 * std::atan(1.0));
}

namespace {

// Where each field array starts in the one array of fields, in the order of
// FieldArray.
constexpr std::array<int, std::size(kFieldArrays)> kArrayBase = [] {
  std::array<int, std::size(kFieldArrays)> base{};
  int next = 0;
  for (FieldArray a : kFieldArrays) {
    base[static_cast<std::size_t>(a)] = next;
    next += IndexCount(a);
  }
  return base;
}();

}  // namespace

int CalculatorSheet::SlotOf(FieldRef field) {
  if (!IsValid(field)) throw std::out_of_range("no such field of the calculator sheet");
  return kArrayBase[static_cast<std::size_t>(field.array)] + field.index -
         IndexRangeOf(field.array).first;
}

void CalculatorSheet::Notify(FieldRef field, FieldChange change) const {
  if (observer_) observer_(field, change);
}

void CalculatorSheet::Notify(Choice choice, int index) const {
  if (choice_observer_) choice_observer_(choice, index);
}

const std::string& CalculatorSheet::Text(FieldRef field) const {
  return fields_[static_cast<std::size_t>(SlotOf(field))].text;
}

void CalculatorSheet::SetText(FieldRef field, std::string text) {
  Field& f = fields_[static_cast<std::size_t>(SlotOf(field))];
  if (f.text == text) return;
  f.text = std::move(text);
  f.number_known = false;
  Notify(field, FieldChange::Text);
}

FieldState CalculatorSheet::State(FieldRef field) const {
  return fields_[static_cast<std::size_t>(SlotOf(field))].state;
}

double CalculatorSheet::ReadNumber(FieldRef field) const {
  const Field& f = fields_[static_cast<std::size_t>(SlotOf(field))];
  if (!f.number_known) {
    f.number = ParseNumber(f.text);
    f.number_known = true;
  }
  return f.number;
}

float CalculatorSheet::ReadSingle(FieldRef field, StopReason step) const {
  return ReadingField(field, [&] { return Checked{step}.Store(ReadNumber(field)); });
}

void CalculatorSheet::WriteSingle(FieldRef field, float value) {
  SetText(field, FormatSingle(value));
}

void CalculatorSheet::WriteDouble(FieldRef field, double value) {
  SetText(field, FormatDouble(value));
}

void CalculatorSheet::SetFieldState(FieldRef field, FieldState state) {
  Field& f = fields_[static_cast<std::size_t>(SlotOf(field))];
  if (f.state == state) return;
  f.state = state;
  Notify(field, FieldChange::State);
}

void CalculatorSheet::ShowResult(FieldRef field, float value) {
  SetFieldState(field, FieldState::Result);
  WriteSingle(field, value);
}

void CalculatorSheet::SelectShape(ChannelShape shape) {
  for (int i = 0; i < kShapeCount; ++i) {
    if (i != static_cast<int>(shape)) SetShapeOption(static_cast<ChannelShape>(i), false);
  }
  SetShapeOption(shape, true);
}

void CalculatorSheet::SelectMode(CalculationMode mode) {
  for (int i = 0; i < kModeCount; ++i) {
    if (i != static_cast<int>(mode)) SetModeOption(static_cast<CalculationMode>(i), false);
  }
  SetModeOption(mode, true);
}

void CalculatorSheet::SetShapeOption(ChannelShape shape, bool selected) {
  bool& option = shape_options_.at(static_cast<std::size_t>(shape));
  if (option == selected) return;
  option = selected;
  Notify(Choice::ShapeOption, static_cast<int>(shape));
}

void CalculatorSheet::SetModeOption(CalculationMode mode, bool selected) {
  bool& option = mode_options_.at(static_cast<std::size_t>(mode));
  if (option == selected) return;
  option = selected;
  Notify(Choice::ModeOption, static_cast<int>(mode));
}

void CalculatorSheet::SetFormulaBoxTicked(bool ticked) {
  if (formula_box_ticked_ == ticked) return;
  formula_box_ticked_ = ticked;
  Notify(Choice::FormulaBoxTicked, 0);
}

void CalculatorSheet::SetFormulaBoxEnabled(bool enabled) {
  if (formula_box_enabled_ == enabled) return;
  formula_box_enabled_ = enabled;
  Notify(Choice::FormulaBoxEnabled, 0);
}

bool CalculatorSheet::IsShapeOptionSelected(ChannelShape shape) const {
  return shape_options_.at(static_cast<std::size_t>(shape));
}

bool CalculatorSheet::IsModeOptionSelected(CalculationMode mode) const {
  return mode_options_.at(static_cast<std::size_t>(mode));
}

ChannelShape CalculatorSheet::GetSelectedShape() const {
  for (std::size_t i = 0; i < shape_options_.size(); ++i) {
    if (shape_options_[i]) return static_cast<ChannelShape>(i);
  }
  return ChannelShape::Rectangular;
}

CalculationMode CalculatorSheet::GetSelectedMode() const {
  for (std::size_t i = 0; i < mode_options_.size(); ++i) {
    if (mode_options_[i]) return static_cast<CalculationMode>(i);
  }
  return CalculationMode::VelocityAndDischarge;
}

}  // namespace calc
