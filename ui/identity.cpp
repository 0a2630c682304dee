#include "ui/identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

namespace ui {

QIcon ProgramIcon() {
  // Every rendering built into the program (ui/CMakeLists.txt chooses which:
  // a window hands every size it has to the window manager at each start, so
  // only the small ones are built in). Qt reads each file's size from it.
  QIcon icon;
  const QDir renderings(QStringLiteral(":/assets/icon"));
  for (const QString& name : renderings.entryList(QDir::Files)) {
    icon.addFile(renderings.filePath(name));
  }
  return icon;
}

void ApplyIdentity(QGuiApplication& app) {
  QGuiApplication::setDesktopFileName(QStringLiteral(MANNING_APP_ID));
  app.setWindowIcon(ProgramIcon());
}

}  // namespace ui
