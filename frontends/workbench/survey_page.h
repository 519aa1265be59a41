// SPDX-License-Identifier: MIT
#pragma once

// A survey's areas read from CSV, each classified with the decision rule
// for its sample size, and the overall coverage with its interval. A large
// table is classified in the background, with progress and a way to
// cancel; a classification of inputs since changed is dropped. Its SLEAC
// mode shows a table of cases instead.

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <string>

#include "requests/classification_calculation.h"
#include "workbench/workbench_page.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace lqas {

class BackgroundJob;
class CriteriaFields;
class JobProgress;
class ResultTableModel;
class SleacPanel;

class SurveyPage : public WorkbenchPage {
  Q_OBJECT

 public:
  explicit SurveyPage(QWidget* parent = nullptr);

  QString id() const override { return QStringLiteral("survey"); }
  QString title() const override { return tr("Survey results"); }
  QStringList heading() const override;
  const QAbstractItemModel& table() const override;
  std::string csv() const override;
  bool takesTables() const override { return true; }
  // Takes the text as the survey table only if it reads cleanly; else the
  // faults are listed and the table shown stays.
  void loadTable(std::string text, const TTableSource& source) override;
  TFileLimits tableLimits() const override { return kSurveyTableFile; }
  TSavedInputs savedInputs() const override;

  const std::optional<TClassification>& classification() const { return classification_; }
  QString source() const { return source_.name(); }
  bool busy() const;
  bool sleacMode() const;
  const SleacPanel& sleac() const { return *sleac_; }
  // The SLEAC mode's report as the core writes it.
  std::string report() const;

  // Tables of at least this many bytes (some 50,000 areas) are classified
  // in the background.
  static constexpr qsizetype kBackgroundBytes = qsizetype(1) << 20;

 signals:
  void openRequested();
  void reportRequested();

 private:
  void retranslate() override;
  void modeChanged();
  void sleacProblemChanged(const QString& problem, bool resultsStale);
  void recalculate();
  void showClassification(TClassificationResult result);
  void cancel();
  int classes() const;
  void listFault(const TSurveyTableError& error, const TTableSource& source);
  void showAreas();
  // The inputs as they stand, with the survey and its overall line.
  QStringList inputHeading() const;

  QComboBox* mode_;  // named "mode", its settings key: "survey" or "sleac"
  QStackedWidget* modes_;
  SleacPanel* sleac_;
  CriteriaFields* fields_;
  QComboBox* convention_;  // named "convention", its settings key
  QComboBox* classes_;     // named "classes", its settings key: 2 or 3
  // Named "open", "areas", "overall" and "faults".
  QPushButton* openButton_;
  QTableView* view_;
  QLabel* overall_;
  QLabel* reading_;  // which of d and r is the threshold
  QListWidget* faults_;
  ResultTableModel* model_;
  QLabel* sourceLabel_;
  BackgroundJob* job_;
  JobProgress* progress_;                     // its bar named "progress", its button "cancel"
  std::shared_ptr<const std::string> table_;  // the last text that read cleanly, shared with the worker
  TTableSource source_;
  std::optional<TClassification> classification_;
  QStringList heading_;  // of the areas shown, kept while a field is refused
  // The last table that did not read, while its faults are listed.
  std::optional<std::pair<TSurveyTableError, TTableSource>> fault_;
};

}  // namespace lqas
