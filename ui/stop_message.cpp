#include "ui/stop_message.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include "ui/field_focus.h"
#include "ui/frm_tarvel.h"

namespace ui {

QMessageBox* ShowStopMessage(QWidget* window, const QString& reason, QLineEdit* fieldAtFault) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kWindowCaption), reason,
                              QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("msgStopped"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (fieldAtFault != nullptr) {
    // Once the box is hidden: the focus is the window's again, and it goes
    // back there to the field rather than to the button that was pressed.
    QObject::connect(box, &QDialog::finished, fieldAtFault,
                     [field = QPointer<QLineEdit>(fieldAtFault)] {
                       if (field != nullptr) FocusWholeText(field);
                     });
  }
  box->open();
  return box;
}

}  // namespace ui
