#include "ui/table_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace ui {

void CopyTable(const std::string& tab_separated, const std::string& comma_separated) {
  auto* data = new QMimeData();
  data->setText(QString::fromStdString(tab_separated));
  data->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(comma_separated));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace ui
