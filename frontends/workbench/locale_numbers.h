// SPDX-License-Identifier: MIT
#pragma once

// Numbers in the user's locale on screen, in the core's "." form inside:
// the workbench reads and shows a decimal comma where the locale uses one.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace lqas {

// A standard as typed, with the locale's decimal separator turned into the
// "." the core reads. Digits grouped in threes by the locale's own group
// separator are ungrouped ("1.500" in German, "1,500" in English: 1500);
// a group separator anywhere else, or any in the C locale, makes a text
// the core refuses. Everything else is left for the core to judge.
std::string CoreNumberText(const QString& typed, const QLocale& locale = QLocale());

// A core number text ("12.5") with the locale's decimal separator.
QString LocaleNumberText(const std::string& coreText, const QLocale& locale = QLocale());

// A whole number with the locale's digit grouping.
QString LocaleWholeNumber(std::int64_t value, const QLocale& locale = QLocale());

// A figure with its percent sign, spaced as the language writes it: every
// percent the workbench builds takes its sign here.
QString WithPercentSign(const QString& figure);

// A proportion as a percent with two decimals, in the locale.
QString LocalePercent(double proportion, const QLocale& locale = QLocale());

// An optional population field as the core reads it (ReadPopulationText):
// empty means none; otherwise a whole number, plain or grouped in threes
// by the locale's own separator alone, so that "5,000" in German (five, as
// a decimal) and "1,000" in the C locale are refused. Where the separator
// is a no-break space (French), a plain space stands for it. A size the core's
// reader refuses (above 10,000,000, say) is not Valid.
struct TPopulationReading {
  bool Valid = true;  // empty or a whole number
  std::optional<std::int64_t> Size{};
};
TPopulationReading ReadPopulationField(const QString& typed, const QLocale& locale = QLocale());

}  // namespace lqas
