// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace lqas {

// The application object: an exception that escapes an event handler is
// shown in the application error box and the program runs on, instead of
// unwinding through Qt's event loop (which Qt does not support).
class TLqasApplication : public QApplication {
  Q_OBJECT

 public:
  TLqasApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lqas
