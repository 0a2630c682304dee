#pragma once

#include <QString>

class QLineEdit;
class QMessageBox;
class QWidget;

namespace ui {

// Tells the user why a calculation stopped: a box over the window with the
// window's caption, the reason and one OK button. It is opened window-modal
// and without an event loop of its own, so the window goes on once it is
// closed; it deletes itself on close. Where one field is at fault, its box
// then has the focus with its whole text selected, ready to be typed over.
QMessageBox* ShowStopMessage(QWidget* window, const QString& reason, QLineEdit* fieldAtFault);

}  // namespace ui
