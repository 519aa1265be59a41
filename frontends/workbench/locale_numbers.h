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
// "." the core reads; everything else is left for the core to judge.
std::string CoreNumberText(const QString& typed, const QLocale& locale = QLocale());

// A core number text ("12.5") with the locale's decimal separator.
QString LocaleNumberText(const std::string& coreText, const QLocale& locale = QLocale());

// A whole number with the locale's digit grouping.
QString LocaleWholeNumber(std::int64_t value, const QLocale& locale = QLocale());

// A proportion as a percent with two decimals, in the locale.
QString LocalePercent(double proportion, const QLocale& locale = QLocale());

// An optional population field: empty means none; otherwise a whole number,
// with or without the locale's grouping. Its range is the core's to check
// (CheckPopulation).
struct TPopulationReading {
  bool Valid = true;  // empty or a whole number
  std::optional<std::int64_t> Size{};
};
TPopulationReading ReadPopulationField(const QString& typed, const QLocale& locale = QLocale());

}  // namespace lqas
