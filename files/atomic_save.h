#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace files {

// Writes a file through QSaveFile: the file appears whole or not at all, and
// a file already there is replaced only once the new one is complete. Gives
// nothing on success, otherwise the reason in plain words naming the file,
// such as a folder that does not exist or a path under a regular file.
std::optional<QString> SaveAtomically(const QString& path,
                                      const std::function<bool(QIODevice&)>& write);
std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes);

}  // namespace files
