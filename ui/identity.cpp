#include "ui/identity.h"

#include <QGuiApplication>
#include <QString>

namespace ui {

QIcon ProgramIcon() {
  QIcon icon;
  // The larger renderings are installed into the icon theme for menus; a
  // window hands every size it has to the window manager at each start, so it
  // carries only the small ones.
  for (int size : {16, 22, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/assets/icon/manning_%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

void ApplyIdentity(QGuiApplication& app) {
  QGuiApplication::setDesktopFileName(QStringLiteral(MANNING_APP_ID));
  app.setWindowIcon(ProgramIcon());
}

}  // namespace ui
