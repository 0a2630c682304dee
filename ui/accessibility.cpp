#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstring>
#include <vector>

#include "ui/controls.h"
#include "ui/layout_table.h"
#include "ui/picture_descriptions.h"
#include "ui/widgets.h"

namespace ui {
namespace {

// A control's name split into its array and index: "txtDepth(3)" is
// txtDepth, 3; a plain name has index -1.
struct ArrayIndex {
  QString array;
  int index;
};
ArrayIndex Split(const char* name) {
  const QString n = QString::fromUtf8(name);
  const auto open = n.indexOf(QLatin1Char('('));
  if (open < 0 || !n.endsWith(QLatin1Char(')'))) return {n, -1};
  return {n.left(open), n.mid(open + 1, n.size() - open - 2).toInt()};
}

// The labels that caption each array of text boxes.
struct CaptionArray {
  const char* boxes;
  const char* labels;
};
constexpr CaptionArray kCaptionArrays[] = {
    {"Text1", "Label1"},
    {"txtDepth", "Label2"},
    {"txtWidth", "lblWidth"},
    {"Text2", "Label3"},
};

// The label that captions a text box: one of its caption array in the same
// container, the one of the same index where the container holds several (the
// hydraulic fields). nullptr for a box without one.
const ControlRow* CaptionOf(const ControlRow& box, const std::vector<ControlRow>& rows) {
  const ArrayIndex b = Split(box.name);
  for (const CaptionArray& pair : kCaptionArrays) {
    if (b.array != QLatin1String(pair.boxes)) continue;
    std::vector<const ControlRow*> candidates;
    for (const ControlRow& row : rows) {
      if (row.kind != ControlKind::Label || row.container == nullptr ||
          std::strcmp(row.container, box.container) != 0) {
        continue;
      }
      const ArrayIndex l = Split(row.name);
      if (l.array != QLatin1String(pair.labels)) continue;
      if (l.index == b.index) return &row;
      candidates.push_back(&row);
    }
    return candidates.size() == 1 ? candidates.front() : nullptr;
  }
  return nullptr;
}

// "Distance (ft)" as it reads inside a sentence: "distance (ft)".
QString InSentence(QString caption) {
  if (!caption.isEmpty()) caption[0] = caption[0].toLower();
  return caption;
}

void NameGridCell(QWidget* window, const ControlRow& row) {
  auto* cell = Find<QLineEdit>(window, QString::fromUtf8(row.name));
  const ArrayIndex c = Split(row.name);
  if ((row.flags & kCaptionCell) != 0) {
    // The captions are boxes too, which take typing and mean nothing to the
    // calculation; their text says which caption they are.
    cell->setAccessibleName(c.index == 0 ? QStringLiteral("Grid column heading")
                                         : QStringLiteral("Grid point number"));
    cell->setAccessibleDescription(QStringLiteral("not used by the calculation"));
    return;
  }
  // Named from the grid's own captions while they still hold the layout's.
  const QString point = Find<QLineEdit>(window, Indexed("txtPoint", c.index))->text();
  const QString column = Find<QLineEdit>(window, Indexed(qPrintable(c.array), 0))->text();
  cell->setAccessibleName(
      QStringLiteral("Point %1 %2").arg(point.trimmed(), InSentence(column.trimmed())));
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
QAccessibleInterface* ControlFactory(const QString& key, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (key == QLatin1String("QRadioButton")) {
    return new OptionAccessible(static_cast<QRadioButton*>(widget));
  }
  if (key != QLatin1String("QWidget")) return nullptr;
  if (dynamic_cast<PictureBox*>(widget) != nullptr) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  if (dynamic_cast<EtchedFrame*>(widget) != nullptr) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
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

void DescribeControls(QWidget* window) {
  const std::vector<ControlRow> rows = AllControls();
  for (const ControlRow& row : rows) {
    const QString name = QString::fromUtf8(row.name);
    switch (row.kind) {
      case ControlKind::TextBox: {
        if ((row.flags & (kCaptionCell | kCoordinateCell)) != 0) {
          NameGridCell(window, row);
          break;
        }
        const ControlRow* caption = CaptionOf(row, rows);
        if (caption == nullptr) break;
        auto* label = Find<QLabel>(window, QString::fromUtf8(caption->name));
        auto* box = Find<QLineEdit>(window, name);
        // The buddy tells assistive technology which label captions the box.
        label->setBuddy(box);
        box->setAccessibleName(label->text().trimmed());
        break;
      }
      case ControlKind::PictureBox: {
        const PictureDescription* picture = DescriptionOf(row.name);
        if (picture == nullptr) break;
        auto* box = Find<QWidget>(window, name);
        box->setAccessibleName(QString::fromUtf8(picture->name));
        box->setAccessibleDescription(QString::fromUtf8(picture->description));
        break;
      }
      case ControlKind::Frame:
        if (row.caption[0] != '\0') {
          Find<QWidget>(window, name)->setAccessibleName(QString::fromUtf8(row.caption));
        }
        break;
      default:
        break;
    }
  }
  // A point button takes the user to the distance of its point, once the
  // grid's cells have their names.
  for (int k = 0; k < 7; ++k) {
    const auto* target = Find<QLineEdit>(window, Indexed("txtX", k + 1));
    Find<QPushButton>(window, Indexed("cmdPoints", k))
        ->setAccessibleDescription(
            QStringLiteral("selects %1 in the grid").arg(target->accessibleName()));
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
