// SPDX-License-Identifier: MIT
#include "workbench/fault_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "calc/domain_limits.h"
#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// The highest %N of a text: a value its wording leaves out is not passed,
// since Qt warns of an argument too many.
qsizetype PlaceCount(const QString& text) {
  qsizetype count = 0;
  // One digit is read after each %, so places run from %1 to %9. "line %1: %2" gives 2, whatever
  // order a translation puts them in. The loop ends one character early so that there is always a
  // next one to look at.
  for (qsizetype k = 0; k + 1 < text.size(); ++k)
    if (text[k] == u'%' && text[k + 1].isDigit())
      count = std::max<qsizetype>(count, text[k + 1].digitValue());
  return count;
}

// One pass over the text, so that an area named "%2" is shown as it is
// and not filled in by the next argument.
QString Substituted(const QString& text, QStringList a) {
  // Values beyond the wording's highest place are cut off. "the row is longer than %1 bytes" names
  // one value while its table entry describes two, so the second is dropped here.
  a = a.mid(0, PlaceCount(text));
  switch (a.size()) {
    case 0:
      return text;
    case 1:
      return text.arg(a[0]);
    case 2:
      return text.arg(a[0], a[1]);
    case 3:
      return text.arg(a[0], a[1], a[2]);
    // Four is the most places the texts here use; a text with %5 would need a case of its own.
    // When there are fewer values than places, the later places stay in the text unfilled.
    default:
      return text.arg(a[0], a[1], a[2], a[3]);
  }
}

// The translation of source with its arguments, or the core's English
// where there is none.
QString Translated(const char* source, const std::string& english, const QStringList& arguments = {}) {
  // Qt gives back the source text itself when it finds no translation, which is how the next line
  // tells that there is none.
  QString text = QCoreApplication::translate("lqas::FaultText", source);
  // The core's message already has its values filled in, so it is returned without substitution. A
  // translation that happens to equal its source takes this path too.
  if (text == QString::fromUtf8(source)) return QString::fromStdString(english);
  return Substituted(text, arguments);
}

QString Whole(std::int64_t value) { return LocaleWholeNumber(value); }

}  // namespace

// The reason picks the wording; the field matters only where one reason has several. Cases that
// break, rather than return, share the population message after the switch, the one place where
// smallest is used. A reason added without a case of its own would end up with that message too.
QString FaultText(const TFieldFault& fault, std::int32_t smallest) {
  const std::string& english = fault.Message;
  const bool lower = fault.Field == TInputField::LowerStandard;
  switch (fault.Reason) {
    case TReason::NotANumber:
      // Text that is no number gets the population message here, which already asks for a whole
      // number and names its range.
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
      // The limit is written with one decimal in the core's "." form, and LocaleNumberText then
      // gives it the locale's decimal sign.
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "Upper level may not exceed %1 %."), english,
                        {LocaleNumberText(std::to_string(kMaxStandardPercent) + ".0")});
    case TReason::LowerBelowZero:
      return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "You cannot enter percentages below zero"),
                        english);
    case TReason::ErrorLevelOutOfRange:
      return Translated(
          QT_TRANSLATE_NOOP("lqas::FaultText", "The error level must be a whole number from %1 to %2."),
          english, {Whole(kMinErrorLevel), Whole(kMaxErrorLevel)});
    // A sample larger than the population is reported as a population fault too, so both reasons
    // leave for the shared message.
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
      // The target step's message names a lower bound only, while the other step is given a range
      // up to 100 %.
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

namespace {

// One entry for each file reason. Values holds one letter for each value of the fault, in the
// order the fault carries them: "tn" means a quoted text followed by a number, as for an area's
// name and the line where it was first listed. Source is null where the table has no wording of
// its own.
struct TFileFaultSource {
  TFileReason Reason;
  const char* Source;
  // How each value is shown: 'n' a number in the workbench's language,
  // anything else the text it quotes, untouched.
  const char* Values = "";
};

// In the core's order of reasons; every one is here (checked below).
constexpr TFileFaultSource kFileFaults[] = {
    {TFileReason::RowTooLong, QT_TRANSLATE_NOOP("lqas::FaultText", "the row is longer than %1 bytes"), "nn"},
    {TFileReason::FieldTooLong, QT_TRANSLATE_NOOP("lqas::FaultText", "the field is longer than %1 bytes"),
     "nn"},
    {TFileReason::ControlCharacter,
     QT_TRANSLATE_NOOP("lqas::FaultText", "a control character (%1) is not allowed")},
    {TFileReason::TextAfterClosingQuote,
     QT_TRANSLATE_NOOP("lqas::FaultText", "text after the closing quote of a quoted field")},
    {TFileReason::QuoteInsideField,
     QT_TRANSLATE_NOOP("lqas::FaultText", "a quote inside a field that does not start with one")},
    {TFileReason::QuoteNeverClosed, QT_TRANSLATE_NOOP("lqas::FaultText", "a quoted field is never closed")},
    {TFileReason::FileEmpty, QT_TRANSLATE_NOOP("lqas::FaultText", "the file is empty")},
    {TFileReason::ColumnMissing,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the header has no column \"%1\" (its columns are %2)")},
    {TFileReason::ColumnNamedTwice,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the header names the column \"%1\" twice, in column %2 and here"),
     "tn"},
    {TFileReason::WrongFieldCount,
     QT_TRANSLATE_NOOP("lqas::FaultText", "expected %1 fields as in the header, found %2"), "nn"},
    {TFileReason::TooManySurveyAreas,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the table has more than %1 areas"), "nn"},
    {TFileReason::NoSurveyAreas, QT_TRANSLATE_NOOP("lqas::FaultText", "the table has a header but no areas")},
    {TFileReason::NotAWholeNumber, QT_TRANSLATE_NOOP("lqas::FaultText", "%1 \"%2\" is not a whole number")},
    {TFileReason::SampleSizeTooSmall, QT_TRANSLATE_NOOP("lqas::FaultText", "n must be at least %1"), "nn"},
    {TFileReason::SampleSizeTooLarge, QT_TRANSLATE_NOOP("lqas::FaultText", "n must be at most %1"), "nn"},
    {TFileReason::PositivesNegative, QT_TRANSLATE_NOOP("lqas::FaultText", "positives may not be negative")},
    {TFileReason::PositivesAboveSampleSize,
     QT_TRANSLATE_NOOP("lqas::FaultText", "positives may not exceed n")},
    {TFileReason::PopulationOutOfRange,
     QT_TRANSLATE_NOOP("lqas::FaultText", "population must be from %1 to %2"), "nn"},
    {TFileReason::SampleSizeAbovePopulation,
     QT_TRANSLATE_NOOP("lqas::FaultText", "n may not exceed the population")},
    {TFileReason::TooManyListedAreas, QT_TRANSLATE_NOOP("lqas::FaultText", "the file has more than %1 areas"),
     "nn"},
    {TFileReason::NoListedAreas, QT_TRANSLATE_NOOP("lqas::FaultText", "the file has a header but no areas")},
    {TFileReason::AreaWithoutName, QT_TRANSLATE_NOOP("lqas::FaultText", "the area has no name")},
    {TFileReason::AreaListedTwice,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the area \"%1\" is already listed on line %2"), "tn"},
    {TFileReason::TooManyIndicators,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the file has more than %1 indicators"), "nn"},
    {TFileReason::NoIndicators,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the file has a header but no indicators")},
    {TFileReason::IndicatorDefinedTwice,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the indicator \"%1\" is already defined on line %2"), "tn"},
    {TFileReason::IndicatorWithoutName, QT_TRANSLATE_NOOP("lqas::FaultText", "the indicator has no name")},
    {TFileReason::IndicatorWithoutColumn,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the indicator names no records column")},
    {TFileReason::EmptyAnswerListed,
     QT_TRANSLATE_NOOP("lqas::FaultText", "an empty answer in the list (a blank answer is always excluded)")},
    {TFileReason::AnswerListedTwice,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the answer \"%1\" is already listed as %2")},
    {TFileReason::NoPositiveAnswer, QT_TRANSLATE_NOOP("lqas::FaultText", "no answer is listed as positive")},
    {TFileReason::NoNegativeAnswer, QT_TRANSLATE_NOOP("lqas::FaultText", "no answer is listed as negative")},
    {TFileReason::StandardRefused, nullptr},
    {TFileReason::ClassesNotTwoOrThree,
     QT_TRANSLATE_NOOP("lqas::FaultText", "classes \"%1\" is neither 2 nor 3")},
    {TFileReason::TooManyRecords, QT_TRANSLATE_NOOP("lqas::FaultText", "the file has more than %1 records"),
     "nn"},
    {TFileReason::TooManyTabulatedAreas,
     QT_TRANSLATE_NOOP("lqas::FaultText",
                       "the records name more than %1 areas, the most a tabulation of %2 indicators holds "
                       "(%3 cells)"),
     "nnn"},
    {TFileReason::NoRecords, QT_TRANSLATE_NOOP("lqas::FaultText", "the file has a header but no records")},
    {TFileReason::RecordsColumnMissing,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the records have no column \"%1\" (their columns are %2)")},
    {TFileReason::RecordWithoutArea, QT_TRANSLATE_NOOP("lqas::FaultText", "the record names no area")},
    {TFileReason::AreaNotListed,
     QT_TRANSLATE_NOOP("lqas::FaultText", "the area \"%1\" is not in the areas file")},
    {TFileReason::AnswerInNoList,
     QT_TRANSLATE_NOOP(
         "lqas::FaultText",
         "the answer \"%1\" in the column \"%2\" is in none of the lists of the indicator \"%3\"")},
    {TFileReason::TooManyAnswers,
     QT_TRANSLATE_NOOP("lqas::FaultText",
                       "the area \"%1\" has more than %2 answers for the indicator \"%3\""),
     "tnt"},
    {TFileReason::PopulationBelowSampleSize,
     QT_TRANSLATE_NOOP("lqas::FaultText",
                       "the population %1 of the area \"%2\" is below its n of %3 for the indicator \"%4\""),
     "ntnt"},
    {TFileReason::CountCancelled, QT_TRANSLATE_NOOP("lqas::FaultText", "the count was cancelled")},
    {TFileReason::ReadCancelled, QT_TRANSLATE_NOOP("lqas::FaultText", "the read was cancelled")},
};

// Each entry's reason must equal its own index, and the count must end just past ReadCancelled.
// Swapping the first two entries fails at once, as index 0 would then hold reason 1. A reason
// added after ReadCancelled needs the last line changed as well, since the count is measured
// against that name.
constexpr bool InReasonOrder() {
  std::size_t k = 0;
  for (const TFileFaultSource& source : kFileFaults)
    if (static_cast<std::size_t>(source.Reason) != k++) return false;
  return k == static_cast<std::size_t>(TFileReason::ReadCancelled) + 1;
}
// FileFaultText uses the reason as an index into the table. An entry missing or out of place would
// give a fault another one's wording, so the build stops instead.
static_assert(InReasonOrder(), "kFileFaults lists every file reason once, in the core's order");

// A value past the end of the letters counts as text, so an entry with an empty Values shows its
// values just as they were quoted.
bool IsNumber(const char* values, std::size_t k) { return k < std::strlen(values) && values[k] == 'n'; }

QString ShownValue(const std::string& value, bool number) {
  // A number is put in the locale's form only if writing it back gives the very same text. "1200"
  // passes; "007" comes back as "7" and text that is no number as "0", so both are shown
  // untouched. A value too large for the type also reads as 0 and keeps its digits.
  if (number)
    if (const auto whole = QString::fromStdString(value).toLongLong();
        QString::number(whole).toStdString() == value)
      return Whole(whole);
  return QString::fromStdString(value);
}

}  // namespace

QString FileFaultText(const TCsvFault& fault) {
  // A refused standard carries a field fault of its own, whose wording says more than the table
  // could. It is taken first because the table has no source for StandardRefused.
  if (fault.Standard) return FaultText(*fault.Standard);
  const TFileFaultSource& source = kFileFaults[static_cast<std::size_t>(fault.Reason)];
  // Without a source there is nothing to look up, so the core's message is shown as it is.
  if (!source.Source) return QString::fromStdString(fault.Message);
  QStringList values;
  // The letter at position k describes the value at position k, so the values are passed on in the
  // core's order and none is skipped; Substituted drops those the wording does not use.
  for (std::size_t k = 0; k < fault.Values.size(); ++k)
    values << ShownValue(fault.Values[k], IsNumber(source.Values, k));
  return Translated(source.Source, fault.Message, values);
}

QString CsvFaultText(const TCsvFault& fault) {
  // This is the fallback for the whole sentence. If the "line" wording has no translation, the
  // core's English replaces everything, including a reason that was translated, so the two
  // languages are not mixed.
  const std::string english = DescribeCsvFault(fault);
  // The reason goes in as the last argument of a one-pass substitution, so a "%1" inside a quoted
  // name or answer stays as it was typed.
  const QString what = FileFaultText(fault);
  // A column of 0 means the fault has no column to point to, so the text names the line alone.
  if (fault.Column > 0)
    return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "line %1, column %2: %3"), english,
                      {Whole(fault.Line), Whole(fault.Column), what});
  return Translated(QT_TRANSLATE_NOOP("lqas::FaultText", "line %1: %2"), english, {Whole(fault.Line), what});
}

}  // namespace lqas
