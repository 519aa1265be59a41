// SPDX-License-Identifier: MIT
// lqas-workbench [--dark] [--language=CODE] [--records=RECORDS.csv [--indicators=FILE] [--areas=FILE]]
//                [SURVEY.csv]

#include <QCommandLineParser>
#include <QStyleFactory>

#include "workbench/records_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_application.h"
#include "workbench/workbench_language.h"
#include "workbench/workbench_palette.h"
#include "workbench/workbench_window.h"

int main(int argc, char** argv) {
  lqas::WorkbenchApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lqas-workbench.png")));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Plans, decision rules, operating characteristics and survey "
                     "classification for LQAS."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette."));
  parser.addOption(dark);
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("Show the workbench in a language (en, fr, es, pt) this once."), QStringLiteral("code"));
  parser.addOption(language);
  const QCommandLineOption records(QStringLiteral("records"),
                                   QStringLiteral("Field records to open on the Survey records page."),
                                   QStringLiteral("RECORDS.csv"));
  parser.addOption(records);
  const QCommandLineOption indicators(QStringLiteral("indicators"),
                                      QStringLiteral("An indicators file for the records."),
                                      QStringLiteral("FILE"));
  parser.addOption(indicators);
  const QCommandLineOption areas(QStringLiteral("areas"), QStringLiteral("An areas file for the records."),
                                 QStringLiteral("FILE"));
  parser.addOption(areas);
  parser.addPositionalArgument(QStringLiteral("survey"), QStringLiteral("A survey CSV to open."),
                               "[SURVEY.csv]");
  parser.process(application);
  if (parser.isSet(dark)) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(lqas::DarkPalette());
  }

  if (parser.isSet(language)) lqas::ApplyLanguage(parser.value(language));

  lqas::WorkbenchWindow window;
  window.show();
  if (!parser.positionalArguments().isEmpty()) {
    window.showPage(window.surveyPage());
    window.reportFailure(window.openSurvey(parser.positionalArguments().front()));
  }
  if (parser.isSet(records)) {
    window.showPage(window.recordsPage());
    window.reportFailure(window.openSurvey(parser.value(records)));
    if (parser.isSet(areas)) window.reportFailure(window.recordsPage()->openAreas(parser.value(areas)));
    if (parser.isSet(indicators))
      window.reportFailure(window.recordsPage()->loadIndicators(parser.value(indicators)));
  }
  return application.exec();
}
