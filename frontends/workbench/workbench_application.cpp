// SPDX-License-Identifier: MIT
#include "workbench/workbench_application.h"

#include <QMessageBox>

#include "workbench/workbench_language.h"

namespace lqas {

// Names the application, brings in the saved language, and shows escaped errors in a warning box.
WorkbenchApplication::WorkbenchApplication(int& argc, char** argv)
    : TDesktopApplication(argc, argv, QStringLiteral("LQAS Workbench"), QStringLiteral("lqas-workbench")) {
  setOrganizationName(QStringLiteral("LQAS"));
  // Comes after the names are set, because SavedLanguage reads a default QSettings, which finds
  // its store by organisation and application name.
  ApplyLanguage(SavedLanguage());
}

void WorkbenchApplication::showEscapedError(const QString& what) {
  QMessageBox::warning(activeWindow(), applicationName(),
                       what.isEmpty() ? tr("An unexpected error stopped the action.") : what);
}

}  // namespace lqas
