#pragma once

#include <array>
#include <functional>
#include <string>

#include "calc/field.h"
#include "hydraulics/stop_reason.h"

namespace calc {

// Which part of a field changed, for the observer.
enum class FieldChange { Text, State };

// Which choice changed, for the choice observer: an option of one of the two
// groups, or the formula check box's tick or whether it can be clicked.
enum class Choice { ShapeOption, ModeOption, FormulaBoxTicked, FormulaBoxEnabled };

// The model behind the main window: every numeric field (its text and its
// state), the three selections and the working variables in which the
// calculations keep their numbers. Values travel through the field texts:
// every calculation reads its inputs from them and writes its results back.
class CalculatorSheet {
 public:
  // Called once for every real change of a field's text or state, after the
  // change; a write that leaves a field as it was calls nothing, so a text the
  // window forwards does not come back to it.
  using FieldObserver = std::function<void(FieldRef, FieldChange)>;
  // Called in the same way for every real change of a choice; the index is
  // the option's within its group (0 for the formula box).
  using ChoiceObserver = std::function<void(Choice, int)>;

  // The texts, states and selections the window opens with, `Pi` set.
  CalculatorSheet();

  const std::string& Text(FieldRef field) const;
  void SetText(FieldRef field, std::string text);
  FieldState State(FieldRef field) const;

  void SetFieldObserver(FieldObserver observer) { observer_ = std::move(observer); }
  void SetChoiceObserver(ChoiceObserver observer) { choice_observer_ = std::move(observer); }

  // Sheet operations of the calculations.
  double ReadNumber(FieldRef field) const;
  // The number typed in `field`, rounded to single precision as the working
  // variables keep it; a number beyond single precision stops `step`, naming
  // the field.
  float ReadSingle(FieldRef field, StopReason step) const;
  void WriteSingle(FieldRef field, float value);
  void WriteDouble(FieldRef field, double value);
  void SetFieldState(FieldRef field, FieldState state);
  // Every result is shown through this: the Result colours first, then the text.
  void ShowResult(FieldRef field, float value);

  // Selections. Select* picks one option of its group and clears the others;
  // Set*Option sets one option alone, as a window's option button does.
  void SelectShape(ChannelShape shape);
  void SelectMode(CalculationMode mode);
  void SetShapeOption(ChannelShape shape, bool selected);
  void SetModeOption(CalculationMode mode, bool selected);
  bool IsShapeOptionSelected(ChannelShape shape) const;
  bool IsModeOptionSelected(CalculationMode mode) const;
  // The first selected option in index order, 0 when none is.
  ChannelShape GetSelectedShape() const;
  CalculationMode GetSelectedMode() const;

  // The formula check box: its tick and whether it can be clicked.
  bool FormulaBoxTicked() const { return formula_box_ticked_; }
  bool FormulaBoxEnabled() const { return formula_box_enabled_; }
  void SetFormulaBoxTicked(bool ticked);
  void SetFormulaBoxEnabled(bool enabled);

  // Reads the fields of the shape and of the flow into the working variables
  // and computes the section. Throws CalculationStop at the first fault.
  void GetGeometry(ChannelShape shape);

  // Working variables, all single precision; each formula is evaluated in
  // double precision from them and rounded where it is stored.
  float Area = 0;
  float WettedPerimeter = 0;
  float HydraulicRadius = 0;
  float TopWidth = 0;
  float Velocity = 0;
  float Discharge = 0;
  float Slope = 0;  // a fraction; the field shows it in percent
  float ManningN = 0;
  float Depth = 0;
  float Width = 0;
  float SideSlope = 0;
  float Pi = 0;
  float ParabolaK = 0;
  std::array<float, 9> PointX{};
  std::array<float, 9> PointY{};

 private:
  struct Field {
    std::string text;
    FieldState state = FieldState::Input;
    // The number the text reads as, kept until the text changes: a depth
    // search reads every input field back at each of its trials.
    mutable bool number_known = false;
    mutable double number = 0;
  };
  static int SlotOf(FieldRef field);
  void Notify(FieldRef field, FieldChange change) const;
  void Notify(Choice choice, int index) const;

  std::array<Field, kFieldCount> fields_;
  std::array<bool, kShapeCount> shape_options_{};
  std::array<bool, kModeCount> mode_options_{};
  bool formula_box_ticked_ = true;
  bool formula_box_enabled_ = true;
  FieldObserver observer_;
  ChoiceObserver choice_observer_;
};

}  // namespace calc
