// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/desktop_application.h"

namespace lqas {

// The calculator's application object: titled as the calculator, and an
// escaped exception shown in its application error box.
class TLqasApplication : public TDesktopApplication {
  Q_OBJECT

 public:
  TLqasApplication(int& argc, char** argv);

 protected:
  void showEscapedError(const QString& what) override;
};

}  // namespace lqas
