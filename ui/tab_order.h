#pragma once

#include <vector>

class QWidget;

namespace ui {

struct Controls;

// The window's keyboard order: its text boxes, command buttons, option buttons
// and check box in the order of the layout tables; every other control never
// takes the focus. Tab enters an option group at its selected option, and
// passes over hidden and disabled controls and those that lie outside the
// window's client area, such as the point grid of a narrow window.
class TabOrder {
 public:
  explicit TabOrder(QWidget* window) : window_(window) {}

  // Chains the controls built so far in the tables' order, again whenever
  // more are built.
  void Apply(const Controls& controls);
  // Where the window opens with the focus: at the start of the order.
  void FocusFirst() const;
  // Gives the Tab stops to the controls that are stops now. Tab moves the
  // focus along the chain to the next control that has one; the window asks
  // for this each time before it does.
  void RefreshStops() const;

 private:
  bool InClientArea(const QWidget* control) const;
  bool IsStop(const QWidget* control) const;

  QWidget* window_;
  std::vector<QWidget*> chain_;
};

}  // namespace ui
