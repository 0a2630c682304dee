#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace ui {

// Tells the user why a calculation stopped: a box over the window with the
// window's caption, the reason and one OK button. It is opened window-modal
// and without an event loop of its own, so the window goes on once it is
// closed; it deletes itself on close.
QMessageBox* ShowStopMessage(QWidget* window, const QString& reason);

}  // namespace ui
