#include "ui/field_focus.h"

#include <QLineEdit>

namespace ui {

void FocusWholeText(QLineEdit* box) {
  box->setSelection(0, static_cast<int>(box->text().size()));
  // Not a Tab's reason, at which a box would select its text itself, nor a
  // click's, which would put the caret where the mouse is.
  box->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
