// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QCoreApplication;

namespace lqas {

// What lqas-workbench was started with.
struct TWorkbenchCommandLine {
  bool Dark = false;
  QString Survey, Records, Indicators, Areas;  // empty when not given
};

// Reads the arguments, in the language --language names (installed
// first, so that --help and a refused option speak it too), and applies
// that language; --help, --version and a refused option end the program
// here, as QCommandLineParser does.
TWorkbenchCommandLine ReadWorkbenchCommandLine(const QCoreApplication& application);

}  // namespace lqas
