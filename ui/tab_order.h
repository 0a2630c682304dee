#pragma once

class QWidget;

namespace ui {

struct Controls;

// Puts the window's text boxes, command buttons, option buttons and check box
// into the keyboard order of the layout tables; every other control never
// takes the focus. Tab enters an option group at its selected option, and
// passes over hidden and disabled controls and those that lie outside the
// window's client area, such as the point grid of a narrow window. The window
// owns what it sets up.
void ApplyTabOrder(QWidget* window, const Controls& controls);

}  // namespace ui
