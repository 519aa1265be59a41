// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/desktop_application.h"

namespace lqas {

// The workbench's application object: its own name (and so its own
// settings) and desktop entry; an escaped exception is shown in a warning
// box over the active window.
class WorkbenchApplication : public TDesktopApplication {
  Q_OBJECT

 public:
  WorkbenchApplication(int& argc, char** argv);

 protected:
  void showEscapedError(const QString& what) override;
};

}  // namespace lqas
