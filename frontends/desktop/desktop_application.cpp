// SPDX-License-Identifier: MIT
#include "desktop/desktop_application.h"

#include <exception>

namespace lqas {

// Gives the application its name, version and desktop file, then guards event delivery: an
// exception from a handler goes to showEscapedError, with an empty text when it is not a
// std::exception.
TDesktopApplication::TDesktopApplication(int& argc, char** argv, const QString& name,
                                         const QString& desktopFile)
    : QApplication(argc, argv) {
  setApplicationName(name);
  setApplicationVersion(QStringLiteral(LQAS_VERSION));
  setDesktopFileName(desktopFile);
}

bool TDesktopApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    showEscapedError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    showEscapedError(QString());
  }
  // The event counts as handled, though its handler broke off.
  return true;
}

}  // namespace lqas
