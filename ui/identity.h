#pragma once

#include <QIcon>

class QGuiApplication;

namespace ui {

// The program's icon at the sizes title bars and task switchers ask for.
QIcon ProgramIcon();

// Tells the desktop which program this is: its application id, which names
// its desktop entry and its icon in the icon theme, and the icon its windows
// and message boxes show.
void ApplyIdentity(QGuiApplication& app);

}  // namespace ui
