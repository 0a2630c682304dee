#include <QApplication>

#include "ui/frm_tarvel.h"
#include "ui/identity.h"
#include "ui/look.h"

// The program takes no command line: the toolkit is given the program's name
// alone, so that no argument can change how the window looks or behaves.
int main(int, char** argv) {
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  QApplication app(argc, args);
  ui::ApplyLook(app);
  ui::ApplyIdentity(app);
  ui::frmTarvel window;
  window.show();
  return QApplication::exec();
}
