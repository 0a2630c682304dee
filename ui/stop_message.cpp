#include "ui/stop_message.h"

#include <QMessageBox>

#include "ui/frm_tarvel.h"

namespace ui {

QMessageBox* ShowStopMessage(QWidget* window, const QString& reason) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kWindowCaption), reason,
                              QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("msgStopped"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return box;
}

}  // namespace ui
