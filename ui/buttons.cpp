/*
 * Both hit tests accept any point inside the button's own rectangle.
 */
#include "ui/buttons.h"

namespace ui {

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace ui
