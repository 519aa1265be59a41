// SPDX-License-Identifier: MIT
#include "workbench/locale_numbers.h"

#include <QByteArray>
#include <cmath>

#include "input/population_text.h"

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
  // The C locale groups no digits, as `lqas --population` reads them.
  const QString grouping = locale.language() == QLocale::C ? QString() : locale.groupSeparator();
  QString trimmed = typed.trimmed();
  // A no-break space groups the digits in French, and a keyboard types a
  // plain one: both are read as the locale's.
  if (grouping == QStringLiteral("\u00a0") || grouping == QStringLiteral("\u202f"))
    trimmed.replace(u' ', grouping);
  const QByteArray separator = grouping.toUtf8();
  const QByteArray text = trimmed.toUtf8();
  const TPopulationText reading =
      ReadPopulationText(std::string_view(text.constData(), text.size()),
                         std::string_view(separator.constData(), separator.size()));
  if (!reading.Given) return {};
  if (!reading.Size) return {.Valid = false};
  return {.Valid = true, .Size = reading.Size};
}

}  // namespace lqas
