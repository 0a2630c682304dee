#include "files/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("\u201c%1\u201d").arg(QDir::toNativeSeparators(path));
}

// Why a file cannot be made at `path`, where its folder tells: the folder
// is missing, or something on the way to it is a file.
std::optional<QString> FolderFault(const QFileInfo& file) {
  if (file.isDir()) {
    return QStringLiteral("%1 is a folder, not a file.").arg(Quoted(file.absoluteFilePath()));
  }
  const QString folder = file.absolutePath();
  // The nearest part of the path that exists says which fault it is.
  QString existing = folder;
  while (!QFileInfo::exists(existing)) {
    const QString up = QFileInfo(existing).absolutePath();
    if (up == existing) break;
    existing = up;
  }
  const QFileInfo nearest(existing);
  if (nearest.exists() && !nearest.isDir()) {
    return QStringLiteral("%1 is a file, not a folder.").arg(Quoted(nearest.absoluteFilePath()));
  }
  if (existing != folder) {
    return QStringLiteral("The folder %1 does not exist.").arg(Quoted(folder));
  }
  return std::nullopt;
}

QString NotWritten(const QString& path, const QString& cause) {
  return QStringLiteral("%1 could not be written: %2.").arg(Quoted(path), cause);
}

}  // namespace

std::optional<QString> SaveAtomically(const QString& path,
                                      const std::function<bool(QIODevice&)>& write) {
  const QFileInfo info(path);
  if (auto fault = FolderFault(info)) return fault;
  const QString shown = info.absoluteFilePath();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return NotWritten(shown, file.errorString());
  if (!write(file)) {
    const QString cause = file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : QStringLiteral("its contents could not be made");
    file.cancelWriting();
    return NotWritten(shown, cause);
  }
  if (!file.commit()) return NotWritten(shown, file.errorString());
  return std::nullopt;
}

std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes) {
  return SaveAtomically(
      path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace files
