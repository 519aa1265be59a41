// SPDX-License-Identifier: MIT
#include "workbench/locale_numbers.h"

#include <cmath>

namespace lqas {

std::string CoreNumberText(const QString& typed, const QLocale& locale) {
  QString text = typed;
  const QString point = locale.decimalPoint();
  if (point != QStringLiteral(".")) text.replace(point, QStringLiteral("."));
  return text.toStdString();
}

QString LocaleNumberText(const std::string& coreText, const QLocale& locale) {
  return QString::fromStdString(coreText).replace(u'.', locale.decimalPoint());
}

QString LocaleWholeNumber(std::int64_t value, const QLocale& locale) {
  return locale.toString(static_cast<qlonglong>(value));
}

QString LocalePercent(double proportion, const QLocale& locale) {
  // Rounded once to hundredths of a percent, as the reports round it.
  const double hundredths = std::nearbyint(proportion * 10'000);
  return locale.toString(hundredths / 100, 'f', 2) + QStringLiteral(" %");
}

TPopulationReading ReadPopulationField(const QString& typed, const QLocale& locale) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {};
  bool ok = false;
  qlonglong value = locale.toLongLong(text, &ok);
  if (!ok) value = QLocale::c().toLongLong(text, &ok);
  if (!ok) return {.Valid = false};
  return {.Valid = true, .Size = value};
}

}  // namespace lqas
