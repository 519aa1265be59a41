// SPDX-License-Identifier: MIT
// Runs every workbench test class on the offscreen platform, with settings
// in a folder of their own.

#include <QTemporaryDir>
#include <QTest>

#include "workbench/workbench_application.h"
#include "workbench_tests.h"

std::vector<TTestFactory>& WorkbenchTests() {
  static std::vector<TTestFactory> tests;
  return tests;
}

int main(int argc, char** argv) {
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  lqas::WorkbenchApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("LQAS tests"));
  QApplication::setApplicationName(QStringLiteral("LQAS Workbench tests"));
  QLocale::setDefault(kTestLocale);
  int failures = 0;
  for (const TTestFactory& make : WorkbenchTests()) {
    const std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
