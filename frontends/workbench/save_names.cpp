// SPDX-License-Identifier: MIT
#include "workbench/save_names.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace lqas {

// Works out file names for saving. One function composes a page's export name from the page id and
// the kind of export, another puts a name in a folder, and this one completes a path with an
// extension read from the text of the chosen file type. All three work on the strings alone and do
// not look at the disk.
QString WithTypeExtension(const QString& path, const QString& fileType) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  // Captures the word after the first "(*.", so "Images (*.png *.jpg)" gives "png", while "(*)"
  // does not match and leaves the path as typed.
  static const QRegularExpression firstPattern(QStringLiteral(R"(\(\s*\*\.(\w+))"));
  const QRegularExpressionMatch match = firstPattern.match(fileType);
  if (!match.hasMatch()) return path;
  // "plans." has no extension either; it gets one, not a second dot.
  QString base = path;
  if (base.endsWith(QLatin1Char('.'))) base.chop(1);
  return base + QLatin1Char('.') + match.captured(1);
}

QString SavedName(const QString& pageId, TSaved what) {
  static const QHash<QString, QString> kBases{
      {QStringLiteral("plans"), QStringLiteral("plans")},
      {QStringLiteral("rules"), QStringLiteral("decision-rules")},
      {QStringLiteral("curves"), QStringLiteral("operating-characteristics")},
      {QStringLiteral("survey"), QStringLiteral("survey-results")},
      {QStringLiteral("records"), QStringLiteral("tabulation")}};
  // A page id without an entry serves as its own base name.
  const QString base = kBases.value(pageId, pageId);
  switch (what) {
    case TSaved::Table:
      return base + QStringLiteral(".csv");
    case TSaved::Curve:
      return base + QStringLiteral("-curve.png");
    case TSaved::Page:
      break;
  }
  return base + QStringLiteral(".pdf");
}

QString SuggestedSavePath(const QString& folder, const QString& name) {
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace lqas
