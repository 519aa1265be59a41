// SPDX-License-Identifier: MIT
#include "workbench/locale_numbers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cmath>

#include "input/population_text.h"

namespace lqas {

namespace {

// The C locale groups no digits, as `lqas --population` reads them.
QString GroupSeparator(const QLocale& locale) {
  return locale.language() == QLocale::C ? QString() : locale.groupSeparator();
}

std::optional<std::int64_t> GroupedWholeNumber(const QString& text, const QString& separator) {
  const QByteArray bytes = text.toUtf8(), group = separator.toUtf8();
  return ReadPopulationText(std::string_view(bytes.constData(), bytes.size()),
                            std::string_view(group.constData(), group.size()))
      .Size;
}

// What the core reads as no number at all.
const char kUnreadable[] = "?";

}  // namespace

std::string CoreNumberText(const QString& typed, const QLocale& locale) {
  QString text = typed;
  const QString point = locale.decimalPoint();
  const QString group = GroupSeparator(locale);
  // Digits grouped as the locale groups them are a whole number ("1.500"
  // in German is 1500, never 1.5); a separator anywhere else is refused.
  if (!group.isEmpty() && text.contains(group)) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    if (start < text.size() && (text[start] == u'+' || text[start] == u'-')) ++start;
    qsizetype end = start;
    while (end < text.size() && !QStringView(text).mid(end).startsWith(point) && text[end].toLower() != u'e')
      ++end;
    const QString rest = text.mid(end);
    const std::optional<std::int64_t> whole = GroupedWholeNumber(text.mid(start, end - start), group);
    if (!whole || rest.contains(group)) return kUnreadable;
    text = text.left(start) + QString::number(*whole) + rest;
  }
  if (point != QStringLiteral(".")) text.replace(point, QStringLiteral("."));
  return text.toStdString();
}

QString LocaleNumberText(const std::string& coreText, const QLocale& locale) {
  return QString::fromStdString(coreText).replace(u'.', locale.decimalPoint());
}

QString LocaleWholeNumber(std::int64_t value, const QLocale& locale) {
  return locale.toString(static_cast<qlonglong>(value));
}

QString WithPercentSign(const QString& figure) {
  return QCoreApplication::translate("lqas::LocaleNumbers", "%1 %").arg(figure);
}

QString LocalePercent(double proportion, const QLocale& locale) {
  // Rounded once to hundredths of a percent, as the reports round it.
  const double hundredths = std::nearbyint(proportion * 10'000);
  return WithPercentSign(locale.toString(hundredths / 100, 'f', 2));
}

TPopulationReading ReadPopulationField(const QString& typed, const QLocale& locale) {
  // The C locale groups no digits, as `lqas --population` reads them.
  const QString grouping = locale.language() == QLocale::C ? QString() : locale.groupSeparator();
  const QByteArray separator = grouping.toUtf8();
  const QByteArray text = typed.trimmed().toUtf8();
  const TPopulationText reading =
      ReadPopulationText(std::string_view(text.constData(), text.size()),
                         std::string_view(separator.constData(), separator.size()));
  if (!reading.Given) return {};
  if (!reading.Size) return {.Valid = false};
  return {.Valid = true, .Size = reading.Size};
}

}  // namespace lqas
