// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace lqas {

// What both desktop programs share: the application object catches an
// exception that escapes an event handler and hands its text to the
// program's own error box, and the program runs on, instead of unwinding
// through Qt's event loop (which Qt does not support).
class TDesktopApplication : public QApplication {
  Q_OBJECT

 public:
  // name is the application name (settings, error box caption);
  // desktopFile the .desktop entry's base name.
  TDesktopApplication(int& argc, char** argv, const QString& name, const QString& desktopFile);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // what is the exception's text, or empty when it carried none.
  virtual void showEscapedError(const QString& what) = 0;
};

}  // namespace lqas
