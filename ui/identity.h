#pragma once

#include <QIcon>

class QGuiApplication;
class QWidget;

namespace ui {

// The program's icon at the sizes title bars and task switchers ask for.
QIcon ProgramIcon();

// Tells the desktop which program this is: its application id, which names
// its desktop entry and its icon in the icon theme, and the icon its windows
// and message boxes show. The icon follows once `first_window` has drawn its
// first frame: decoding its renderings would hold that frame back, and the
// desktop takes a window's icon whenever it comes.
void ApplyIdentity(QGuiApplication& app, QWidget& first_window);

}  // namespace ui
