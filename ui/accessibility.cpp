#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "ui/controls.h"
#include "ui/layout_table.h"
#include "ui/picture_descriptions.h"
#include "ui/widgets.h"

namespace ui {
namespace {

// The row of the box that shows the field.
const ControlRow* RowShowing(calc::FieldRef field) {
  for (const ControlRow& row : AllControls()) {
    if (row.place.slot == Slot::Field && row.place.field == field) return &row;
  }
  return nullptr;
}

// A point button takes the user to the distance of its point.
QString PointButtonDescription(int index) {
  const ControlRow* target =
      RowShowing(calc::txtX(calc::IndexRangeOf(calc::FieldArray::txtX).first + index));
  if (target == nullptr || target->spoken == nullptr) qFatal("point %d has no distance", index);
  return QStringLiteral("selects %1 in the grid").arg(QString::fromUtf8(target->spoken));
}

// An option button as Qt presents it, except that assistive technology that
// selects it clicks it, as the user does: the choice of a shape or a
// calculation runs on the option's click, and Qt's own would only set it.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton* option)
      : QAccessibleWidget(option, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return option()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = option()->isChecked();
    s.pressed = option()->isDown();
    return s;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != toggleAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (widget()->isEnabled()) {
      option()->click();
    }
  }

 private:
  QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

// The window's own kinds of control, which Qt would present as plain areas:
// a picture is an image, a frame groups what it holds, as a group box does.
QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
  if (auto* option = qobject_cast<QRadioButton*>(object)) return new OptionAccessible(option);
  if (auto* picture = qobject_cast<PictureBox*>(object)) {
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (auto* frame = qobject_cast<EtchedFrame*>(object)) {
    return new QAccessibleWidget(frame, QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ControlFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void DescribeControls(std::span<const BuiltControl> controls) {
  for (const auto& [row, widget] : controls) {
    switch (row.kind) {
      case ControlKind::TextBox:
        if (row.spoken != nullptr) widget->setAccessibleName(QString::fromUtf8(row.spoken));
        if ((row.flags & kCaptionCell) != 0) {
          widget->setAccessibleDescription(QStringLiteral("not used by the calculation"));
        }
        break;
      case ControlKind::Label:
        // The box a label captions is named by the label's caption.
        if (QWidget* box = static_cast<QLabel*>(widget)->buddy()) {
          box->setAccessibleName(QString::fromUtf8(row.caption).trimmed());
        }
        break;
      case ControlKind::PictureBox:
        if (const PictureDescription* picture = DescriptionOf(row.name)) {
          widget->setAccessibleName(QString::fromUtf8(picture->name));
          widget->setAccessibleDescription(QString::fromUtf8(picture->description));
        }
        break;
      case ControlKind::Frame:
        if (row.caption[0] != '\0') widget->setAccessibleName(QString::fromUtf8(row.caption));
        break;
      case ControlKind::CommandButton:
        if (row.place.slot == Slot::PointButton) {
          widget->setAccessibleDescription(PointButtonDescription(row.place.index));
        }
        break;
      default:
        break;
    }
  }
}

QString StateDescription(calc::FieldState state) {
  switch (state) {
    case calc::FieldState::Input:
      return QStringLiteral("input");
    case calc::FieldState::Result:
      return QStringLiteral("result");
    case calc::FieldState::Inactive:
      return QStringLiteral("inactive");
  }
  return {};
}

void DescribeState(QWidget* box, calc::FieldState state) {
  box->setAccessibleDescription(StateDescription(state));
}

}  // namespace ui
