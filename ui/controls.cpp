#include "ui/controls.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/formula_view.h"
#include "ui/layout_table.h"
#include "ui/look.h"
#include "ui/widgets.h"

namespace ui {
namespace {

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
      box->setText(caption);
      box->setAlignment(Qt::AlignCenter);
      box->setCursorPosition(0);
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
      label->setAutoFillBackground((row.flags & kTransparent) == 0);
      SetCaptionColour(label);
      return label;
    }
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(caption, parent);
      SetCaptionColour(option);
      return option;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(caption, parent);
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

// Every control of a window by its objectName. The window's set-up looks up
// each control of the tables by name several times over; a search through
// all of them each time cost about a millisecond at start-up.
class ControlIndex : public QObject {
 public:
  explicit ControlIndex(QWidget* window) : QObject(window) {}
  QHash<QString, QWidget*> controls;
};

// Where a container's inner area begins inside it.
QPoint InnerOrigin(const QWidget* container) {
  if (const auto* picture = dynamic_cast<const PictureBox*>(container)) {
    return {picture->borderWidth(), picture->borderWidth()};
  }
  return {0, 0};
}

}  // namespace

QWidget* LookUpControl(const QWidget* window, const QString& name) {
  // The index is the window's first child: BuildControls makes it first.
  for (const QObject* child : window->children()) {
    if (const auto* index = dynamic_cast<const ControlIndex*>(child)) {
      return index->controls.value(name);
    }
  }
  return nullptr;
}

void BuildControls(QWidget* window) {
  auto* index = new ControlIndex(window);
  for (const ControlRow& row : AllControls()) {
    QWidget* parent = window;
    if (row.container != nullptr) {
      parent = index->controls.value(QString::fromUtf8(row.container));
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
    index->controls.insert(control->objectName(), control);
  }
}

}  // namespace ui
