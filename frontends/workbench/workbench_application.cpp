// SPDX-License-Identifier: MIT
#include "workbench/workbench_application.h"

#include <QMessageBox>
#include <QTranslator>

namespace lqas {

WorkbenchApplication::WorkbenchApplication(int& argc, char** argv)
    : TDesktopApplication(argc, argv, QStringLiteral("LQAS Workbench"), QStringLiteral("lqas-workbench")) {
  setOrganizationName(QStringLiteral("LQAS"));
  // Texts with a count name it "%n area(s)"; the English forms come from here.
  auto* plurals = new QTranslator(this);
  if (plurals->load(QStringLiteral(":/translations/lqas_workbench_en.qm"))) installTranslator(plurals);
}

void WorkbenchApplication::showEscapedError(const QString& what) {
  QMessageBox::warning(activeWindow(), applicationName(),
                       what.isEmpty() ? tr("An unexpected error stopped the action.") : what);
}

}  // namespace lqas
