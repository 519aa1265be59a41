// SPDX-License-Identifier: MIT
#include "workbench/save_names.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace lqas {

QString WithTypeExtension(const QString& path, const QString& fileType) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  static const QRegularExpression firstPattern(QStringLiteral(R"(\(\s*\*\.(\w+))"));
  const QRegularExpressionMatch match = firstPattern.match(fileType);
  if (!match.hasMatch()) return path;
  // "plans." has no extension either; it gets one, not a second dot.
  QString base = path;
  if (base.endsWith(QLatin1Char('.'))) base.chop(1);
  return base + QLatin1Char('.') + match.captured(1);
}

}  // namespace lqas
