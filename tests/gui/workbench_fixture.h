// SPDX-License-Identifier: MIT
#pragma once

// A fresh workbench window per test, with settings of its own and a
// watcher that fails the test on any modal box it did not expect.

#include <QAbstractItemModel>
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <vector>

#include "modal_box_watcher.h"
#include "workbench/workbench_window.h"

class WorkbenchFixture {
 protected:
  std::unique_ptr<lqas::WorkbenchWindow> window_;
  std::unique_ptr<ModalBoxWatcher> boxes_;

  // Settings are cleared first, unless a test means to read them back.
  bool openWindow(bool clearSettings = true);
  bool closeWindow();

  // Replaces a field's text by typing, key by key, as a user would.
  static void retype(QWidget* field, const QString& text);
  QString status() const;
  // The cases of a page's work in the background, columns
  // "changedMeanwhile" and "cancelled": run to its end, dropped for an
  // input changed meanwhile, cancelled.
  static void addBackgroundJobRows();
  // Columns "language" and "translated": a text in English, and in French.
  static void addEnglishAndFrenchRows(const QString& english, const QString& french);
  // Switches the window's language for one test; closeWindow sets English back.
  void applyLanguage(const QString& code);

 private:
  bool languageApplied_ = false;
};

// The widget of this class and object name under parent; a name no
// widget has stops the tests at once, as a fault of the test itself.
template <class Widget>
Widget* Named(const QObject* parent, const char* name) {
  Widget* widget = parent->findChild<Widget*>(QLatin1String(name));
  if (!widget) qFatal("no %s named \"%s\"", Widget::staticMetaObject.className(), name);
  return widget;
}

// The width a table's column needs for its heading and its cells.
int ContentWidth(const QTableView& view, int column);

// The display text of every cell of a model, row by row.
std::vector<QStringList> CellTexts(const QAbstractItemModel& model);

// A file's bytes; none when it cannot be read.
QByteArray FileBytes(const QString& path);
