// SPDX-License-Identifier: MIT
#include "app/memory_tuning.h"
#include "calculator/frm_vantomir.h"
#include "calculator/lqas_application.h"

// Shows the calculator window and returns the event loop's result as the exit code, with the
// allocator tuned before anything else.
int main(int argc, char** argv) {
  lqas::KeepFreedMemoryForReuse();
  lqas::TLqasApplication application(argc, argv);
  application.setWindowIcon(QIcon(QStringLiteral(":/lqas-calculator.png")));
  lqas::TfrmVantomir frmVantomir;
  frmVantomir.show();
  return application.exec();
}
