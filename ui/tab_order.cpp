#include "ui/tab_order.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRadioButton>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/layout_table.h"

namespace ui {
namespace {

// The controls a user works with from the keyboard. Labels, frames, pictures
// and whatever else the layout holds only show something, so a click or Tab
// never leaves the focus on them.
bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      return true;
    default:
      return false;
  }
}

// Tab moves the focus along the chain to the next control whose focus policy
// has Qt::TabFocus, passing over hidden and disabled ones by itself. This
// keeps that flag on the controls a user can see and mean: an option group has
// one stop, its selected option, and a control out of the client area has none.
//
// Qt keeps a flag of its own on an option group: the option that takes the
// focus gets the group's stop. That is the selected one, except when a press
// on an option ends off it and leaves the focus on an unselected option; the
// stop goes back to the selected one once the focus leaves.
class TabStops : public QObject {
  Q_OBJECT

 public:
  TabStops(QWidget* window, std::vector<QWidget*> chain)
      : QObject(window), window_(window), chain_(std::move(chain)) {
    window_->installEventFilter(this);
    for (QWidget* control : chain_) {
      auto* option = qobject_cast<QRadioButton*>(control);
      if (option == nullptr) continue;
      option->installEventFilter(this);
      connect(option, &QAbstractButton::toggled, this, [this] { Refresh(); });
    }
    Refresh();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((watched == window_ && event->type() == QEvent::Resize) ||
        (watched != window_ && event->type() == QEvent::FocusOut)) {
      Refresh();
    }
    return false;
  }

 private:
  bool InClientArea(const QWidget* control) const {
    const QRect area(control->mapTo(window_, QPoint(0, 0)), control->size());
    return window_->rect().intersects(area);
  }

  bool IsStop(const QWidget* control) const {
    if (!InClientArea(control)) return false;
    const auto* option = qobject_cast<const QRadioButton*>(control);
    return option == nullptr || option->isChecked();
  }

  void Refresh() {
    for (QWidget* control : chain_) {
      const Qt::FocusPolicy policy = control->focusPolicy();
      control->setFocusPolicy(IsStop(control) ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  }

  QWidget* window_;
  std::vector<QWidget*> chain_;
};

}  // namespace

void ApplyTabOrder(QWidget* window, const Controls& controls) {
  std::vector<BuiltControl> order = controls.all;
  std::stable_sort(order.begin(), order.end(), [](const BuiltControl& a, const BuiltControl& b) {
    return a.row.tab < b.row.tab;
  });
  std::vector<QWidget*> chain;
  for (const auto& [row, control] : order) {
    if (!TakesFocus(row.kind)) {
      control->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    // Qt has no tab index, only a chain: each control goes after the one
    // before it in the tables' order.
    if (!chain.empty()) QWidget::setTabOrder(chain.back(), control);
    chain.push_back(control);
  }
  // The window opens with the focus at the start of the order. Left to
  // itself, Qt would give it to the first stop after the window in its chain,
  // which the chain's wrapping from last to first need not leave at the start.
  if (!chain.empty()) chain.front()->setFocus(Qt::OtherFocusReason);
  new TabStops(window, std::move(chain));
}

}  // namespace ui

#include "tab_order.moc"
