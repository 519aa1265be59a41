// SPDX-License-Identifier: MIT
#include "workbench_test_runner.h"

#include <QTemporaryDir>
#include <QTest>

#include "workbench/workbench_application.h"

// Points the settings at a temporary folder before the application exists, makes the test object
// only after it, and returns qExec's result. Locals go in reverse order: the test before the
// application, the folder last.
int RunWorkbenchTest(std::unique_ptr<QObject> (*makeTest)(), int argc, char** argv) {
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  lqas::WorkbenchApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("LQAS tests"));
  QApplication::setApplicationName(QStringLiteral("LQAS Workbench tests"));
  QLocale::setDefault(kTestLocale);
  const std::unique_ptr<QObject> test = makeTest();
  return QTest::qExec(test.get(), argc, argv);
}
