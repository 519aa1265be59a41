// SPDX-License-Identifier: MIT
#pragma once

// The workbench's main window: five pages, the menus that copy, export
// and print the page shown, the status bar that says what is wrong with
// its inputs, and the settings that bring inputs and geometry back.

#include <QMainWindow>
#include <QString>
#include <utility>
#include <vector>

#include "workbench/save_names.h"

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QTabWidget;

namespace lqas {

class OcPage;
class PlansPage;
class RecordsPage;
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
  // The status bar says what was written.
  QString exportCsv(const QString& path);
  QString exportCurve(const QString& path);
  QString exportPdf(const QString& path);
  QString openSurvey(const QString& path);
  void copyTable();
  void pasteTable();
  // Shows a failure in a box; nothing for an empty problem.
  void reportFailure(const QString& problem);

  PlansPage* plansPage() const { return plansPage_; }
  RulesPage* rulesPage() const { return rulesPage_; }
  OcPage* ocPage() const { return ocPage_; }
  SurveyPage* surveyPage() const { return surveyPage_; }
  RecordsPage* recordsPage() const { return recordsPage_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  WorkbenchPage* page(int index) const;
  // The page that takes pasted, dropped and opened tables: the one shown
  // when it takes them, else the first that does.
  WorkbenchPage* tablePage() const;
  void createMenus();
  void createLanguageMenu(QMenu* menu);
  // An entry or menu whose text is set again in each language.
  QAction* addMenuEntry(QMenu* menu, const char* name, const char* text, const QKeySequence& keys,
                        void (WorkbenchWindow::*slot)());
  QMenu* addTranslatedMenu(QMenu* parent, const char* text);
  void retranslate();
  void pageChanged();
  void showProblem();
  QString writeCurve(const QString& path) const;
  QString confirmSaved(const QString& path, const QString& problem);
  void showSaved();
  // The path chosen, with its type's extension; the folder is kept for
  // the next dialog.
  QString chooseSavePath(const QString& title, const QString& fileTypes, TSaved what);
  QString lastFolder() const;
  static void keepFolder(const QString& path);
  void fitToScreen(bool place);
  void chooseSurvey();
  void chooseCsv();
  void chooseReport();
  void chooseCurve();
  void choosePdf();
  void print();
  void about();
  void saveSettings() const;
  void restoreSettings();

  // Named "pages" and "status"; each action is named after its menu entry,
  // as "exportCurve".
  QTabWidget* pages_;
  PlansPage* plansPage_;
  RulesPage* rulesPage_;
  OcPage* ocPage_;
  SurveyPage* surveyPage_;
  RecordsPage* recordsPage_;
  QLabel* statusText_;
  // The file named by the status bar's "Saved" message while it shows.
  QString savedFile_;
  QAction* openAction_;
  QAction* exportCsvAction_;
  QAction* exportCurveAction_;
  QAction* exportPdfAction_;
  QAction* printAction_;
  QAction* copyAction_;
  QAction* pasteAction_;
  bool fittedOnShow_ = false;
  bool fittedToFrame_ = false;
  QSize wantedSize_;  // the first or restored size, before it is fitted
  // Each entry with its text untranslated.
  std::vector<std::pair<QAction*, const char*>> texts_;
  std::vector<std::pair<QAction*, QString>> languageActions_;  // "" the system's
};

}  // namespace lqas
