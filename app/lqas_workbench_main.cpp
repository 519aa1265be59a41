// SPDX-License-Identifier: MIT
// lqas-workbench [--dark] [--language=CODE] [--records=RECORDS.csv [--indicators=FILE] [--areas=FILE]]
//                [SURVEY.csv]

#include <QStyleFactory>

#include "workbench/records_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_application.h"
#include "workbench/workbench_command_line.h"
#include "workbench/workbench_palette.h"
#include "workbench/workbench_window.h"

// Starts the workbench: the command line sets the look first, then the window is shown and the
// files named are opened in it, and the event loop's result becomes the exit code.
int main(int argc, char** argv) {
  lqas::WorkbenchApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lqas-workbench.png")));

  const lqas::TWorkbenchCommandLine arguments = lqas::ReadWorkbenchCommandLine(application);
  // The style and palette are set before the window exists, so its widgets are built with them.
  if (arguments.Dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(lqas::DarkPalette());
  }

  lqas::WorkbenchWindow window;
  window.show();
  // The window is already visible here, so a failure to open is reported in front of it and the
  // program still goes on to the event loop.
  if (!arguments.Survey.isEmpty()) {
    window.showPage(window.surveyPage());
    window.reportFailure(window.openSurvey(arguments.Survey));
  }
  if (!arguments.Records.isEmpty()) {
    window.showPage(window.recordsPage());
    window.reportFailure(window.openSurvey(arguments.Records));
    // Files the page reads say what is wrong with them on the page, as
    // when chosen there.
    if (!arguments.Areas.isEmpty()) window.recordsPage()->showAreasFile(arguments.Areas);
    if (!arguments.Indicators.isEmpty()) window.recordsPage()->showIndicatorsFile(arguments.Indicators);
  }
  return application.exec();
}
