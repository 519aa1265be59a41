// SPDX-License-Identifier: MIT
#include "workbench/workbench_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "workbench/workbench_language.h"

namespace lqas {

namespace {

// Reads the program's arguments in two passes: one that looks for the language and applies it, and
// one that builds the full parser with its texts in that language and returns the values. The
// texts are marked with QT_TRANSLATE_NOOP where they stand, because lupdate cannot collect a
// literal that reaches translate through a variable.
QString Translated(const char* text) {
  return QCoreApplication::translate("lqas::WorkbenchCommandLine", text);
}

}  // namespace

TWorkbenchCommandLine ReadWorkbenchCommandLine(const QCoreApplication& application) {
  // A first pass finds the language alone, so that the texts of the
  // second are made in it.
  const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("code"));
  {
    QCommandLineParser first;
    first.addOption(language);
    // Unlike process, parse neither reports an unknown option nor ends the program, so the other
    // options, not declared yet, do no harm here.
    first.parse(application.arguments());
    // Applied but not saved, so the choice in the settings stays as it was.
    if (first.isSet(language)) ApplyLanguage(first.value(language));
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine",
                                   "Plans, decision rules, operating characteristics and survey "
                                   "classification for LQAS.")));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dark(
      QStringLiteral("dark"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine", "Use a dark palette.")));
  // The same option again, now with a description for the help text. It must be declared for
  // process to accept it, though its value was already used above.
  const QCommandLineOption shownLanguage(
      QStringLiteral("language"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine",
                                   "Show the workbench in a language (en, fr, es, pt) this once.")),
      QStringLiteral("code"));
  const QCommandLineOption records(
      QStringLiteral("records"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine",
                                   "Field records to open on the Survey records page.")),
      QStringLiteral("RECORDS.csv"));
  const QCommandLineOption indicators(
      QStringLiteral("indicators"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine", "An indicators file for the records.")),
      QStringLiteral("FILE"));
  const QCommandLineOption areas(
      QStringLiteral("areas"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine", "An areas file for the records.")),
      QStringLiteral("FILE"));
  parser.addOptions({dark, shownLanguage, records, indicators, areas});
  parser.addPositionalArgument(
      QStringLiteral("survey"),
      Translated(QT_TRANSLATE_NOOP("lqas::WorkbenchCommandLine", "A survey CSV to open.")),
      QStringLiteral("[SURVEY.csv]"));
  // Ends the program for help, version or a refused option, so the lines below see only accepted
  // arguments.
  parser.process(application);

  // Only the first positional argument is taken; value(0) gives an empty string when there is
  // none.
  return {.Dark = parser.isSet(dark),
          .Survey = parser.positionalArguments().value(0),
          .Records = parser.value(records),
          .Indicators = parser.value(indicators),
          .Areas = parser.value(areas)};
}

}  // namespace lqas
