// SPDX-License-Identifier: MIT
#include "calculator/lqas_application.h"

#include "calculator/error_boxes.h"

namespace lqas {

// The title names the application and captions its error box. It is not
// set as the display name, which Qt would append to the window caption.
TLqasApplication::TLqasApplication(int& argc, char** argv)
    : TDesktopApplication(argc, argv, kApplicationTitle, QStringLiteral("lqas-calculator")) {}

void TLqasApplication::showEscapedError(const QString& what) {
  ShowApplicationErrorBox(activeWindow(),
                          ApplicationErrorText(what.isEmpty() ? QStringLiteral("Unexpected error") : what));
}

}  // namespace lqas
