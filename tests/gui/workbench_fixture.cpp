// SPDX-License-Identifier: MIT
#include "workbench_fixture.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <algorithm>

#include "workbench/workbench_language.h"
#include "workbench_test_runner.h"

// Opens and closes the window a GUI test works on, and holds helpers that type into it and read
// it. openWindow creates the box watcher before the window, so it is there while the window is
// built and shown. closeWindow destroys the window before it reads the watcher's count, so boxes
// met on closing count too. status needs an open window.
bool WorkbenchFixture::openWindow(bool clearSettings) {
  if (clearSettings) QSettings().clear();
  boxes_ = std::make_unique<ModalBoxWatcher>();
  window_ = std::make_unique<lqas::WorkbenchWindow>();
  window_->show();
  return QTest::qWaitForWindowExposed(window_.get());
}

// A call with nothing open returns true, so a test may close its window itself and leave cleanup
// to call this again.
bool WorkbenchFixture::closeWindow() {
  // Only applyLanguage sets this flag; a direct call of lqas::ApplyLanguage is not undone here.
  if (languageApplied_) {
    lqas::ApplyLanguage(QStringLiteral("en"));
    QLocale::setDefault(kTestLocale);
    languageApplied_ = false;
  }
  if (window_) window_->close();
  window_.reset();
  const bool noSurprises = !boxes_ || boxes_->unexpectedCount() == 0;
  boxes_.reset();
  return noSurprises;
}

// The old text is selected and deleted first, so an empty text leaves the field empty.
void WorkbenchFixture::retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void WorkbenchFixture::addBackgroundJobRows() {
  QTest::addColumn<bool>("changedMeanwhile");
  QTest::addColumn<bool>("cancelled");
  QTest::newRow("to its end") << false << false;
  QTest::newRow("an input changed meanwhile") << true << false;
  QTest::newRow("cancelled") << false << true;
}

void WorkbenchFixture::addEnglishAndFrenchRows(const QString& english, const QString& french) {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("translated");
  QTest::newRow("English") << "en" << english;
  QTest::newRow("French") << "fr" << french;
}

void WorkbenchFixture::applyLanguage(const QString& code) {
  lqas::ApplyLanguage(code);
  languageApplied_ = true;
}

QString WorkbenchFixture::status() const { return Named<QLabel>(window_.get(), "status")->text(); }

int ContentWidth(const QTableView& view, int column) {
  // Public on the base class; QTableView hides it.
  const QAbstractItemView& base = view;
  return std::max(base.sizeHintForColumn(column), view.horizontalHeader()->sectionSizeHint(column));
}

// An empty file gives the same result as one that cannot be opened.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QStringList> CellTexts(const QAbstractItemModel& model) {
  std::vector<QStringList> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
      cells << model.index(row, column).data(Qt::DisplayRole).toString();
    rows.push_back(cells);
  }
  return rows;
}
