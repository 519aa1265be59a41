// SPDX-License-Identifier: MIT
#include "workbench/fault_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/domain_limits.h"
#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// The translation of source with its arguments, or the core's English
// where there is none.
QString Translated(const char* source, const std::string& english, const QStringList& arguments = {}) {
  QString text = QCoreApplication::translate("lqas::FaultText", source);
  if (text == QString::fromUtf8(source)) return QString::fromStdString(english);
  for (const QString& argument : arguments) text = text.arg(argument);
  return text;
}

QString Whole(std::int64_t value) { return LocaleWholeNumber(value); }

}  // namespace

QString FaultText(const TFieldFault& fault, std::int32_t smallest) {
  const std::string& english = fault.Message;
  const bool lower = fault.Field == TInputField::LowerStandard;
  switch (fault.Reason) {
    case TReason::NotANumber:
      if (fault.Field == TInputField::Population) break;
      return lower ? Translated(QT_TRANSLATE_NOOP("lqas::FaultText",
                                                  "You must specify a number (%) for the lower level."),
                                english)
                   : Translated(QT_TRANSLATE_NOOP("lqas::FaultText",
                                                  "You must specify a number (%) for the upper level."),
                                english);
    case TReason::Overflow:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "Floating point overflow."), english);
    case TReason::UpperBelowLower:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "Upper level may not be less than lower level."),
                        english);
    case TReason::UpperAboveMaximum:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "Upper level may not exceed %1 %."), english,
                        {LocaleNumberText(std::to_string(kMaxStandardPercent) + ".0")});
    case TReason::LowerBelowZero:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "You cannot enter percentages below zero"),
                        english);
    case TReason::ErrorLevelOutOfRange:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "The error level must be a whole number from %1 to %2."),
          english, {Whole(kMinErrorLevel), Whole(kMaxErrorLevel)});
    case TReason::PopulationOutOfRange:
    case TReason::SampleSizeAbovePopulation:
      break;
    case TReason::SampleSizeOutOfRange:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "The sample size must be a whole number from %1 to %2."),
          english, {Whole(kMinAnySampleSize), Whole(kMaxSampleSize)});
    case TReason::DecisionRuleOutOfRange:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "The decision rule d may not be below 0."),
                        english);
    case TReason::DecisionRuleAboveSampleSize:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "The decision rule d may not exceed the sample size n."),
          english);
    case TReason::StepOutOfRange:
      if (fault.Field == TInputField::TargetStep)
        return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "The target step must be at least %1 %."),
                          english, {LocaleNumberText("0.01")});
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "The step must be from %1 to %2 %."), english,
                        {LocaleNumberText("0.01"), Whole(100)});
    case TReason::SampleSizesReversed:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "The largest sample size may not be below the smallest."),
          english);
    case TReason::TargetOutOfRange:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "A target must be above 0 and at most %1 %."),
                        english, {Whole(kMaxStandardPercent)});
    case TReason::TargetsReversed:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "The last target may not be below the first."),
                        english);
    case TReason::TooManyTargets:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "At most %1 targets fit the grid: choose a larger step."),
          english, {Whole(kMaxRuleTargets)});
    case TReason::GapOutOfRange:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "The gap must be from 0 to 100 %."), english);
  }
  // Every population fault has the same message, from the request's smallest.
  return Translated(
      QT_TRANSLATE_NOOP("lqas::FaultText", "The population size must be a whole number from %1 to %2."),
      english, {Whole(smallest), Whole(kMaxPopulationSize)});
}

QString FaultText(const TInputOverflow& overflow) {
  return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "Floating point overflow."), overflow.Message);
}

QString SurveyTableFaultText(const TSurveyTableError& error) {
  const std::string english = DescribeSurveyTableError(error);
  const QString what = QString::fromStdString(error.Message);
  if (error.Column > 0)
    return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "line %1, column %2: %3"), english,
                      {Whole(error.Line), Whole(error.Column), what});
  return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "line %1: %2"), english, {Whole(error.Line), what});
}

}  // namespace lqas
