#include "ui/identity.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace ui {
namespace {

// Gives the program its icon after the first paint of a window, once control
// is back in the event loop and the frame is on the screen.
class IconAfterFirstFrame : public QObject {
 public:
  IconAfterFirstFrame(QGuiApplication& app, QWidget& window) : QObject(&window), app_(app) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            app_.setWindowIcon(ProgramIcon());
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QGuiApplication& app_;
};

}  // namespace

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

void ApplyIdentity(QGuiApplication& app, QWidget& first_window) {
  QGuiApplication::setDesktopFileName(QStringLiteral(MANNING_APP_ID));
  new IconAfterFirstFrame(app, first_window);
}

}  // namespace ui
