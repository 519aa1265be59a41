// SPDX-License-Identifier: MIT
#include "workbench/saved_indicators.h"

#include <QSettings>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace lqas {

namespace {

// Writes a list of indicators to the settings and reads it back. Saving turns each indicator into
// a map of its fields and stores the whole list as one value under the key here; loading takes
// that value apart by the same names. The map keys must therefore be spelled alike in both
// functions, or a field is lost on reading.
const char kKey[] = "indicators";

QStringList Texts(const std::vector<std::string>& strings) {
  QStringList texts;
  for (const std::string& text : strings) texts << QString::fromStdString(text);
  return texts;
}

// A missing value converts to an empty list, so it gives no strings rather than a failure.
std::vector<std::string> Strings(const QVariant& value) {
  std::vector<std::string> strings;
  for (const QString& text : value.toStringList()) strings.push_back(text.toStdString());
  return strings;
}

}  // namespace

void SaveIndicators(const std::vector<TWrittenIndicator>& indicators, QSettings& settings) {
  QVariantList saved;
  for (const TWrittenIndicator& indicator : indicators)
    saved << QVariantMap{{QStringLiteral("name"), QString::fromStdString(indicator.Name)},
                         {QStringLiteral("column"), QString::fromStdString(indicator.Column)},
                         {QStringLiteral("positive"), Texts(indicator.Positive)},
                         {QStringLiteral("negative"), Texts(indicator.Negative)},
                         {QStringLiteral("excluded"), Texts(indicator.Excluded)},
                         {QStringLiteral("lower"), QString::fromStdString(indicator.Lower)},
                         {QStringLiteral("upper"), QString::fromStdString(indicator.Upper)},
                         {QStringLiteral("classes"), indicator.Classes}};
  // One value holds the whole list, so saving replaces what was there and leaves no old entries
  // behind a shorter list.
  settings.setValue(QLatin1String(kKey), saved);
}

std::vector<TWrittenIndicator> SavedIndicators(const QSettings& settings) {
  std::vector<TWrittenIndicator> indicators;
  // An absent key gives an invalid value, which converts to an empty list, so the loop does not
  // run.
  for (const QVariant& entry : settings.value(QLatin1String(kKey)).toList()) {
    const QVariantMap saved = entry.toMap();
    const auto text = [&](const char* key) {
      return saved.value(QLatin1String(key)).toString().toStdString();
    };
    // Classes is 3 only when 3 was stored; a missing entry or another number, say 5, becomes 2.
    indicators.push_back({.Name = text("name"),
                          .Column = text("column"),
                          .Positive = Strings(saved.value(QStringLiteral("positive"))),
                          .Negative = Strings(saved.value(QStringLiteral("negative"))),
                          .Excluded = Strings(saved.value(QStringLiteral("excluded"))),
                          .Lower = text("lower"),
                          .Upper = text("upper"),
                          .Classes = saved.value(QStringLiteral("classes"), 2).toInt() == 3 ? 3 : 2});
  }
  return indicators;
}

}  // namespace lqas
