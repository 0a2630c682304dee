#include "ui/tab_order.h"

#include <QRadioButton>
#include <QRect>
#include <QWidget>
#include <algorithm>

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

}  // namespace

void TabOrder::Apply(const Controls& controls) {
  std::vector<BuiltControl> order = controls.all;
  std::stable_sort(order.begin(), order.end(), [](const BuiltControl& a, const BuiltControl& b) {
    return a.row.tab < b.row.tab;
  });
  chain_.clear();
  for (const auto& [row, control] : order) {
    if (!TakesFocus(row.kind)) {
      control->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    // Qt has no tab index, only a chain: each control goes after the one
    // before it in the tables' order.
    if (!chain_.empty()) QWidget::setTabOrder(chain_.back(), control);
    chain_.push_back(control);
  }
  RefreshStops();
}

void TabOrder::FocusFirst() const {
  // Left to itself, Qt would give the focus to the first stop after the
  // window in its chain, which the chain's wrapping from last to first need
  // not leave at the start.
  if (!chain_.empty()) chain_.front()->setFocus(Qt::OtherFocusReason);
}

bool TabOrder::InClientArea(const QWidget* control) const {
  const QRect area(control->mapTo(window_, QPoint(0, 0)), control->size());
  return window_->rect().intersects(area);
}

// Qt passes over hidden and disabled controls by itself; the stops here are
// those a user can see and mean. An option group has one stop, its selected
// option, also where Qt has given it to another: an option that takes the
// focus takes the group's stop, which a press on an option ending off it
// leaves on an unselected one.
bool TabOrder::IsStop(const QWidget* control) const {
  if (!InClientArea(control)) return false;
  const auto* option = qobject_cast<const QRadioButton*>(control);
  return option == nullptr || option->isChecked();
}

void TabOrder::RefreshStops() const {
  for (QWidget* control : chain_) {
    const Qt::FocusPolicy policy = control->focusPolicy();
    control->setFocusPolicy(IsStop(control) ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                            : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

}  // namespace ui
