// SPDX-License-Identifier: MIT
#include "ui/lqas_application.h"

#include <exception>

#include "ui/error_boxes.h"

namespace lqas {

TLqasApplication::TLqasApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The title names the application and captions its error box. It is not
  // set as the display name, which Qt would append to the window caption.
  setApplicationName(kApplicationTitle);
  setApplicationVersion(QStringLiteral(LQAS_VERSION));
  setDesktopFileName(QStringLiteral("lqas-calculator"));
}

bool TLqasApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowApplicationErrorBox(activeWindow(), ApplicationErrorText(QString::fromLocal8Bit(error.what())));
  } catch (...) {
    ShowApplicationErrorBox(activeWindow(), ApplicationErrorText(QStringLiteral("Unexpected error")));
  }
  return true;
}

}  // namespace lqas
