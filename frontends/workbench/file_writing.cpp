// SPDX-License-Identifier: MIT
#include "workbench/file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace lqas {

TFileProblem WriteWholeFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  // The bytes go to a temporary file that replaces the target only at commit(). Returning before
  // that discards them and leaves the target untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
      !file.commit())
    return [shown = QDir::toNativeSeparators(path)] {
      return QCoreApplication::translate("lqas::RecordsPage", "Could not write %1.").arg(shown);
    };
  // An empty function means success, so callers test it before calling it.
  return {};
}

}  // namespace lqas
