// SPDX-License-Identifier: MIT
#pragma once

// The workbench's main window: four pages, the menus that copy, export
// and print the page shown, the status bar that says what is wrong with
// its inputs, and the settings that bring inputs and geometry back.

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QTabWidget;

namespace lqas {

class OcPage;
class PlansPage;
class RulesPage;
class SurveyPage;
class WorkbenchPage;

class WorkbenchWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit WorkbenchWindow(QWidget* parent = nullptr);

  WorkbenchPage* currentPage() const;
  void showPage(WorkbenchPage* page);

  // What the menu entries do once a file is chosen; each returns the
  // reason it failed, or an empty string.
  QString exportCsv(const QString& path) const;
  QString exportCurve(const QString& path) const;
  QString exportPdf(const QString& path) const;
  QString openSurvey(const QString& path);
  void copyTable();
  void pasteTable();
  // Shows a failure in a box; nothing for an empty problem.
  void reportFailure(const QString& problem);

  QTabWidget* pages;
  PlansPage* plansPage;
  RulesPage* rulesPage;
  OcPage* ocPage;
  SurveyPage* surveyPage;
  QLabel* statusText;
  QAction* openAction;
  QAction* exportCsvAction;
  QAction* exportCurveAction;
  QAction* exportPdfAction;
  QAction* printAction;
  QAction* copyAction;
  QAction* pasteAction;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createMenus();
  void pageChanged();
  void showProblem();
  void chooseSurvey();
  void chooseCsv();
  void chooseCurve();
  void choosePdf();
  void print();
  void about();
  void saveSettings() const;
  void restoreSettings();
};

}  // namespace lqas
