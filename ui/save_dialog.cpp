#include "ui/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "files/atomic_save.h"

namespace ui {
namespace {

std::optional<QString> ChooseInFileDialog(QWidget* parent, const SaveRequest& request,
                                          const QString& folder) {
  QFileDialog dialog(parent, request.caption, folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The replace question is asked once the suffix is on the name, by Save.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters;
  for (const FileKind& kind : request.kinds) filters << kind.filter;
  dialog.setNameFilters(filters);
  if (!request.kinds.isEmpty()) dialog.setDefaultSuffix(request.kinds.front().suffix);
  // The suffix follows the kind the user picks.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &request](const QString& filter) {
                     for (const FileKind& kind : request.kinds) {
                       if (kind.filter == filter) dialog.setDefaultSuffix(kind.suffix);
                     }
                   });
  dialog.selectFile(request.suggested_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool AskToReplace(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QStringLiteral("Replace File"), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void TellFailure(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QStringLiteral("Manning Equation"), message);
}

}  // namespace

SaveDialogs SaveDialogs::Standard() { return {ChooseInFileDialog, AskToReplace, TellFailure}; }

const FileKind& KindOf(const QString& path, const QList<FileKind>& kinds) {
  const QString suffix = QFileInfo(path).suffix();
  for (const FileKind& kind : kinds) {
    if (suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0) return kind;
  }
  return kinds.front();
}

QString WithSuffix(const QString& path, const QList<FileKind>& kinds) {
  const QString suffix = QFileInfo(path).suffix();
  for (const FileKind& kind : kinds) {
    if (suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0) return path;
  }
  return kinds.isEmpty() ? path : path + QLatin1Char('.') + kinds.front().suffix;
}

QString FileSaver::folder() const {
  return last_folder_.isEmpty() ? QDir::homePath() : last_folder_;
}

std::optional<QString> FileSaver::Save(QWidget* parent, const SaveRequest& request,
                                       const std::function<QByteArray(const FileKind&)>& bytes) {
  const std::optional<QString> chosen = dialogs_.choose_path(parent, request, folder());
  if (!chosen || chosen->isEmpty()) return {};
  const QString path = WithSuffix(*chosen, request.kinds);
  const QFileInfo info(path);
  // Asked here rather than by the dialog, so that a name the suffix was
  // added to is asked about too.
  if (info.exists() &&
      !dialogs_.confirm_replace(
          parent,
          QStringLiteral("“%1” already exists. Do you want to replace it?").arg(info.fileName()))) {
    return {};
  }
  if (const std::optional<QString> fault =
          files::SaveAtomically(path, bytes(KindOf(path, request.kinds)))) {
    dialogs_.tell(parent, *fault);
    return {};
  }
  last_folder_ = info.absolutePath();
  return path;
}

}  // namespace ui
