#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "ui/frm_tarvel.h"
#include "ui/identity.h"
#include "ui/look.h"

// The program takes no command line: the toolkit is given the program's name
// alone, so that no argument can change how the window looks or behaves.
int main(int, char** argv) {
  // Reading the desktop's font configuration is about a quarter of the work
  // before the window's first frame, and the toolkit's connection to the
  // display another tenth: the two run side by side, on two cores where
  // there are two, and the window's fonts are looked up once both are done.
  std::thread font_configuration([] { FcInit(); });
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication app(argc, args);
  font_configuration.join();
  ui::ApplyLook(app);
  ui::frmTarvel window;
  ui::ApplyIdentity(app, window);
  window.show();
  return QApplication::exec();
}
