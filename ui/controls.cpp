/*
 * Turns rows of the layout table into live Qt widgets and files each one in Controls under its
 * row's slot. BuildControls runs over the rows once to create, place and keep the widgets, then a
 * second time to tie them to their labels. Containers are looked up by name among what is built
 * already, so a container's row must come before the rows it holds, in the same call or an earlier
 * one. A row that does not fit its slot, container or label ends the program through qFatal.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "ui/buttons.h"
#include "ui/formula_view.h"
#include "ui/layout_table.h"
#include "ui/look.h"
#include "ui/widgets.h"

namespace ui {
namespace {

// Create calls this for text boxes before they get their text, and BuildControls calls it again
// for every kind. A font that is bold already is left alone, so the second call costs a box no new
// layout.
void SetBold(QWidget* control, const ControlRow& row) {
  if ((row.flags & kBold) == 0 || control->font().bold()) return;
  QFont font = control->font();
  font.setBold(true);
  control->setFont(font);
}

QWidget* Create(const ControlRow& row, QWidget* parent) {
  const QString caption = QString::fromUtf8(row.caption);
  switch (row.kind) {
    case ControlKind::Frame: {
      auto* frame = new EtchedFrame(caption, parent);
      SetCaptionColour(frame);
      return frame;
    }
    case ControlKind::PictureBox:
      return new PictureBox(caption, (row.flags & kNoBorder) == 0, parent);
    case ControlKind::TextBox: {
      // The font before the text: a box lays its text out again whenever its
      // font changes, and most boxes are bold.
      auto* box = new QLineEdit(parent);
      SetBold(box, row);
      if (row.place.slot != Slot::Field) box->setText(caption);
      box->setAlignment(Qt::AlignCenter);
      box->setCursorPosition(0);
      // The later test wins: a row with both flags gets the coordinate cell's colour, and a row
      // with neither keeps the window colour.
      QColor background = scheme::kWindow;
      if ((row.flags & kCaptionCell) != 0) background = scheme::kButtonFace;
      if ((row.flags & kCoordinateCell) != 0) background = scheme::kTitleBarText;
      SetBoxColours(box, background, kCaptionBlue);
      return box;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignTop |
                          ((row.flags & kCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft));
      // A transparent label fills nothing itself, so its parent's background shows through.
      label->setAutoFillBackground((row.flags & kTransparent) == 0);
      SetCaptionColour(label);
      return label;
    }
    case ControlKind::OptionButton: {
      auto* option = new OptionButton(caption, parent);
      SetCaptionColour(option);
      return option;
    }
    case ControlKind::CheckBox: {
      auto* check = new CheckBox(caption, parent);
      SetCaptionColour(check);
      return check;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(caption, parent);
      // Neither Enter nor Esc presses a button of this window.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case ControlKind::Formula:
      return new FormulaView(caption, parent);
  }
  return nullptr;
}

// Where a container's inner area begins inside it.
QPoint InnerOrigin(const QWidget* container) {
  // Rows count left and top from inside a picture box's border, while Qt places a child from the
  // widget's outer corner. With a border of 2 pixels, a child at 0, 0 goes to 2, 2.
  if (const auto* picture = qobject_cast<const PictureBox*>(container)) {
    return {picture->borderWidth(), picture->borderWidth()};
  }
  return {0, 0};
}

bool Holds(ControlKind kind) {
  return kind == ControlKind::Frame || kind == ControlKind::PictureBox;
}

// The control of that name among those built, of the kinds that hold others
// or of any kind; nullptr when there is none.
QWidget* Built(const Controls& controls, const char* name, bool containers) {
  // The first match in build order wins. With containers set, a control of another kind that has
  // the same name is passed over.
  for (const BuiltControl& c : controls.all) {
    if (containers && !Holds(c.row.kind)) continue;
    if (std::strcmp(c.row.name, name) == 0) return c.widget;
  }
  return nullptr;
}

// Grows the array with nullptr up to the index, so rows may come in any order and a later part can
// fill the gaps: a first index of 2 gives three entries, the first two null. The index is tested
// for being negative before the cast to an unsigned type, which would turn -1 into a huge size.
template <class Control>
void Put(std::vector<Control*>& array, int index, QWidget* widget, const ControlRow& row) {
  auto* control = qobject_cast<Control*>(widget);
  if (control == nullptr || index < 0) qFatal("%s does not fit its place", row.name);
  const auto at = static_cast<std::size_t>(index);
  if (array.size() <= at) array.resize(at + 1, nullptr);
  array[at] = control;
}

template <class Control>
void Put(Control*& member, QWidget* widget, const ControlRow& row) {
  member = qobject_cast<Control*>(widget);
  if (member == nullptr) qFatal("%s does not fit its place", row.name);
}

// Whatever its slot, the control also goes to the end of controls.all. Built searches that list,
// and BuildControls takes its result from the list's tail.
void Keep(Controls& controls, const ControlRow& row, QWidget* widget) {
  const int i = row.place.index;
  switch (row.place.slot) {
    case Slot::None:
      break;
    case Slot::ShapeOption:
      Put(controls.optShape, i, widget, row);
      break;
    case Slot::CalculationOption:
      Put(controls.optCalculate, i, widget, row);
      break;
    case Slot::FormulaBox:
      Put(controls.chkFormulae, widget, row);
      break;
    case Slot::QuitButton:
      Put(controls.cmdQuit, widget, row);
      break;
    case Slot::CalculateButton:
      Put(controls.cmdCalculate, widget, row);
      break;
    case Slot::Sketch:
      Put(controls.picShape, i, widget, row);
      break;
    case Slot::FormulaPanel:
      Put(controls.fraFormulae, i, widget, row);
      break;
    case Slot::PointGrid:
      Put(controls.pointGrid, widget, row);
      break;
    case Slot::PointButton:
      Put(controls.cmdPoints, i, widget, row);
      break;
    case Slot::Field: {
      auto* box = qobject_cast<QLineEdit*>(widget);
      // The tests and assistive technology find a field's box by the field's
      // name.
      if (box == nullptr || calc::FieldName(row.place.field) != row.name) {
        qFatal("%s does not fit its place", row.name);
      }
      controls.boxes.push_back({row.place.field, box});
      break;
    }
  }
  controls.all.push_back({row, widget});
}

}  // namespace

// Also gives nullptr for a field whose box belongs to a part that is not built yet, so callers
// have to test the result.
QLineEdit* Controls::Box(calc::FieldRef field) const {
  for (const FieldBox& b : boxes) {
    if (b.field == field) return b.box;
  }
  return nullptr;
}

std::vector<BuiltControl> BuildControls(QWidget* window, std::span<const ControlRow> rows,
                                        Controls& controls) {
  // Marks where this call's controls begin: with 40 in the list beforehand, those from index 40 on
  // are the ones to give back.
  const std::size_t first = controls.all.size();
  for (const ControlRow& row : rows) {
    QWidget* parent = window;
    if (row.container != nullptr) {
      parent = Built(controls, row.container, true);
      if (parent == nullptr) qFatal("%s comes before its container %s", row.name, row.container);
    }
    QWidget* control = Create(row, parent);
    control->setObjectName(QString::fromUtf8(row.name));
    const QPoint origin = InnerOrigin(parent);
    control->setGeometry(origin.x() + Pixels(row.left), origin.y() + Pixels(row.top),
                         Pixels(row.width), Pixels(row.height));
    SetBold(control, row);
    // A hidden control keeps its text for the life of the window, out of sight.
    control->setVisible((row.flags & kHidden) == 0);
    Keep(controls, row, control);
  }
  // Copied after the loop, since Keep appends to the list and may move its storage. The caller's
  // vector is not affected by later growth.
  const std::vector<BuiltControl> built(controls.all.begin() + static_cast<std::ptrdiff_t>(first),
                                        controls.all.end());
  // Labels are tied in a second pass because a row may name a label that is built after it. The
  // search covers all controls, so the label may also come from an earlier call.
  for (const BuiltControl& c : built) {
    if (c.row.label == nullptr) continue;
    auto* label = qobject_cast<QLabel*>(Built(controls, c.row.label, false));
    if (label == nullptr) qFatal("%s has no label %s", c.row.name, c.row.label);
    label->setBuddy(c.widget);
  }
  return built;
}

}  // namespace ui
