#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDBusConnection>
#include <QThread>
#include <thread>

#include "ui/frm_tarvel.h"
#include "ui/identity.h"
#include "ui/look.h"

// The program takes no command line: the toolkit is given the program's name
// alone, so that no argument can change how the window looks or behaves.
int main(int, char** argv) {
  // The toolkit takes the first thread that asks for its thread data as the
  // program's main thread: this one asks before any other thread can.
  QThread::currentThread();
  // Three slow starts run side by side, each on a thread of its own: the
  // toolkit's connection to the display here, the desktop's font
  // configuration, and the session bus connection through which the first
  // caption asks whether assistive technology is listening. That question
  // would otherwise wait for the bus in the middle of building the window.
  // The bus does not wait behind the fonts either: on one thread after them
  // it was still connecting while the toolkit started, and slowed it.
  std::thread font_configuration([] { FcInit(); });
  std::thread session_bus([] { QDBusConnection::sessionBus(); });
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication app(argc, args);
  font_configuration.join();
  session_bus.join();
  ui::ApplyLook(app);
  ui::frmTarvel window;
  ui::ApplyIdentity(app, window);
  window.show();
  return QApplication::exec();
}
