// SPDX-License-Identifier: MIT
#include "workbench/tabulation_cells.h"

#include <QCoreApplication>

#include "report/tabulation_report.h"
#include "workbench/area_class_text.h"
#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// Texts come wrapped in QT_TRANSLATE_NOOP: lupdate does not see through this helper.
QString Translated(const char* text) { return QCoreApplication::translate("lqas::TabulationCells", text); }

// The switch has no default, so a compiler that checks enum switches can point out a class added
// later. The empty text after it covers a value outside the enum.
QString ClassName(TAreaClass areaClass) {
  switch (areaClass) {
    case TAreaClass::Below:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "below"));
    case TAreaClass::Above:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "above"));
    case TAreaClass::NoRule:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "no rule"));
    case TAreaClass::Low:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "low"));
    case TAreaClass::Moderate:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "moderate"));
    case TAreaClass::High:
      return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "high"));
  }
  return {};
}

// The initials of the three classes in the language shown, as the cells
// and the legend give them.
struct TMarkTexts {
  QString Low, Moderate, High;
};

// The third argument tells a translator what the single letter stands for, and keeps it apart from
// the same letter used elsewhere in this context.
TMarkTexts MarkTexts() {
  return {QCoreApplication::translate("lqas::TabulationCells", "L", "initial of the class low"),
          QCoreApplication::translate("lqas::TabulationCells", "M", "initial of the class moderate"),
          QCoreApplication::translate("lqas::TabulationCells", "H", "initial of the class high")};
}

QString CoverageSentence(const TOverallCoverage& overall, const QLocale& locale) {
  const QString coverage = LocalePercent(overall.Coverage, locale);
  // One missing end is enough to call the interval undefined, and the return here is what allows
  // both ends to be dereferenced below.
  if (!overall.Low || !overall.High)
    return (overall.PopulationWeighted
                ? Translated(QT_TRANSLATE_NOOP(
                      "lqas::TabulationCells",
                      "Coverage %1, 95 % interval undefined (an area has n = 1), weighted by population."))
                : Translated(QT_TRANSLATE_NOOP(
                      "lqas::TabulationCells",
                      "Coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.")))
        .arg(coverage);
  // The three texts go in with one arg call, so they are placed in a single pass and a percent
  // sign within a number cannot be read as a marker.
  return (overall.PopulationWeighted
              ? Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells",
                                             "Coverage %1, 95 % interval %2 to %3, weighted by population."))
              : Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells",
                                             "Coverage %1, 95 % interval %2 to %3, areas weighted equally.")))
      .arg(coverage, LocalePercent(*overall.Low, locale), LocalePercent(*overall.High, locale));
}

}  // namespace

// Column 0 holds the area names, so indicator i heads column i + 1; TabulationCell reverses this
// with column - 1.
QStringList TabulationHeaders(const TTabulation& tabulation) {
  QStringList headers{Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "Area"))};
  for (const TTabulatedIndicator& indicator : tabulation.Indicators)
    headers << QString::fromStdString(indicator.Name);
  return headers;
}

TTableCell TabulationCell(const TTabulation& tabulation, int area, int column) {
  const TTabulatedArea& shown = tabulation.Areas[static_cast<std::size_t>(area)];
  // The name column must return before the indicator is looked up: column - 1 would be -1, which
  // as a std::size_t becomes the largest index there is.
  if (column == 0)
    return {.Text = QString::fromStdString(shown.Name),
            .ToolTip = shown.Surveyed ? QString()
                                      : Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells",
                                                                     "No record names this area"))};
  const TTabulatedCell& cell =
      tabulation.Cell(static_cast<std::size_t>(area), static_cast<std::size_t>(column - 1));
  const TMarkTexts marks = MarkTexts();
  // The core composes the cell's text, so the translated initials are passed to it as UTF-8 and
  // the whole comes back as a QString. This happens for cells without a decision too, whose text
  // stands with just a tooltip added below.
  TTableCell result{.Text =
                        QString::fromStdString(TabulationCellText(shown, cell,
                                                                  {.Low = marks.Low.toStdString(),
                                                                   .Moderate = marks.Moderate.toStdString(),
                                                                   .High = marks.High.toStdString()}))};
  // Tested before the decision, so that an area without records is explained as such and not as
  // one whose answers do not count.
  if (!shown.Surveyed) {
    result.ToolTip = Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "No record names this area"));
    return result;
  }
  // This return guards the dereference of the decision below, and leaves the cell without a
  // background or a flag.
  if (!cell.Decision) {
    result.ToolTip =
        Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "No answer counts for this indicator here"));
    return result;
  }
  const TAreaDecision& decision = *cell.Decision;
  result.Background = AreaClassColour(decision.Class);
  // The rule's own fields are consulted for two classes alone. A two-class cell with a d whose
  // risks are not both within the levels is flagged, and so is a cell without a rule; a
  // three-class cell with a low, moderate or high class is not.
  result.Flagged = decision.Class == TAreaClass::NoRule ||
                   (!decision.ThreeClass && decision.Rule.DecisionRule && !decision.Rule.Within);
  // A named count: lupdate misses a text whose count argument is a cast.
  const int excluded = static_cast<int>(cell.Counts.Excluded);
  // The translation replaces %n first and arg then fills %1, so three excluded answers in a high
  // area give "high; 3 excluded".
  result.ToolTip = QCoreApplication::translate("lqas::TabulationCells", "%1; %n excluded", nullptr, excluded)
                       .arg(ClassName(decision.Class));
  return result;
}

QString IndicatorSummaryText(const TTabulation& tabulation, std::size_t indicator, const QLocale& locale) {
  const TIndicatorSummary& summary = tabulation.Summaries[indicator];
  const QString name = QString::fromStdString(tabulation.Indicators[indicator].Name);
  // Without an overall coverage there is nothing to count or to weight, so the summary ends here;
  // the last line of the function relies on this when it dereferences Overall.
  if (!summary.Overall)
    return Translated(QT_TRANSLATE_NOOP("lqas::TabulationCells", "%1: no area has an answer that counts."))
        .arg(name);
  const int areas = static_cast<int>(summary.Areas);
  // The counts are formatted as texts in the given locale, so that they match the percentages in
  // the sentence that follows.
  const auto count = [&](TAreaClass areaClass) {
    return LocaleWholeNumber(summary.Count(areaClass), locale);
  };
  // The number of classes comes from the indicator, so each one in a tabulation can be worded its
  // own way. The part about areas without a rule appears once there is at least one: 5 areas with
  // 3 above, 1 below and 1 without a rule name all three figures.
  QString classes;
  if (tabulation.Indicators[indicator].Classes == 3)
    classes = QCoreApplication::translate("lqas::TabulationCells",
                                          "%1: %n area(s), %2 low, %3 moderate, %4 high.", nullptr, areas)
                  .arg(name, count(TAreaClass::Low), count(TAreaClass::Moderate), count(TAreaClass::High));
  else if (summary.Count(TAreaClass::NoRule) > 0)
    classes =
        QCoreApplication::translate("lqas::TabulationCells",
                                    "%1: %n area(s), %2 above, %3 below, %4 without a rule.", nullptr, areas)
            .arg(name, count(TAreaClass::Above), count(TAreaClass::Below), count(TAreaClass::NoRule));
  else
    classes = QCoreApplication::translate("lqas::TabulationCells", "%1: %n area(s), %2 above, %3 below.",
                                          nullptr, areas)
                  .arg(name, count(TAreaClass::Above), count(TAreaClass::Below));
  return classes + QLatin1Char(' ') + CoverageSentence(*summary.Overall, locale);
}

QString TabulationMarksLegend() {
  // The same texts mark the cells, so the letters explained here agree with those in the table
  // after a change of language, provided both are asked for again.
  const TMarkTexts marks = MarkTexts();
  return Translated(
             QT_TRANSLATE_NOOP("lqas::TabulationCells",
                               "Each cell: positives/n and the class, ▲ above or ▼ below the rule (two "
                               "classes), %1 low, %2 moderate or %3 high (three classes); * marks a "
                               "rule whose risks are not both within the error levels, ? an n without a "
                               "rule, - an area without records."))
      .arg(marks.Low, marks.Moderate, marks.High);
}

}  // namespace lqas
