#pragma once

#include <QString>
#include <span>
#include <vector>

#include "calc/field.h"
#include "ui/layout_table.h"
#include "ui/widgets.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

class CheckBox;
class OptionButton;

// A control as built, with the row it was built from.
struct BuiltControl {
  ControlRow row;
  QWidget* widget;
};

// The text box of a field.
struct FieldBox {
  calc::FieldRef field;
  QLineEdit* box;
};

// The window's controls, typed, each where its row's place says; the arrays
// are as long as the tables make them. A control not built yet is missing, or
// nullptr in its array.
struct Controls {
  std::vector<OptionButton*> optShape;      // by shape
  std::vector<OptionButton*> optCalculate;  // by calculation
  CheckBox* chkFormulae = nullptr;
  QPushButton* cmdQuit = nullptr;
  QPushButton* cmdCalculate = nullptr;
  std::vector<PictureBox*> picShape;      // the sketches, by shape
  std::vector<EtchedFrame*> fraFormulae;  // the formula panels, by shape
  EtchedFrame* pointGrid = nullptr;
  std::vector<QPushButton*> cmdPoints;  // by point, from 0
  std::vector<FieldBox> boxes;          // in the order of the tables
  // Every control, in the order built: containers before what they hold.
  std::vector<BuiltControl> all;

  // The box that shows the field; nullptr for a field without one.
  QLineEdit* Box(calc::FieldRef field) const;
};

// Creates the controls of the rows on the window, each under its container,
// which is built already, named by its objectName, in its place with its
// caption, font and colours, and each text box the buddy of the label its row
// names. All are visible except those the tables hide. A box that shows a
// field is left empty: its text is the sheet's. Keeps each in the controls,
// and gives back those it made.
std::vector<BuiltControl> BuildControls(QWidget* window, std::span<const ControlRow> rows,
                                        Controls& controls);

inline QString Indexed(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

}  // namespace ui
