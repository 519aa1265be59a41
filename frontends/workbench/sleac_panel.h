// SPDX-License-Identifier: MIT
#pragma once

// SLEAC coverage on the survey page: a table of each area's cases and
// recovering cases, opened or pasted, classified by the core for
// case-finding effectiveness and treatment coverage, with the overall
// estimates in the core's words, its warnings in the window's language
// and its CSV and report as they are.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "requests/sleac_calculation.h"
#include "workbench/saved_inputs.h"
#include "workbench/table_source.h"

class QAbstractItemModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace lqas {

class ResultTableModel;

class SleacPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SleacPanel(QWidget* parent = nullptr);

  // Takes the text only if it reads cleanly; else its fault is listed and
  // the areas shown stay.
  void loadTable(std::string text, const TTableSource& source);
  const QAbstractItemModel& table() const;
  // The core's CSV and report of the areas shown.
  std::string csv() const;
  std::string report() const;
  QStringList heading() const;
  TSavedInputs savedInputs() const;
  void retranslate();

  const std::optional<TSleacCalculation>& calculation() const { return areas_; }
  const QString& problem() const { return problem_; }

 signals:
  void openRequested();
  void reportRequested();
  // Why the inputs give no new results; empty when they do.
  void problemChanged(const QString& problem, bool resultsStale);

 private:
  TSleacRequest request(const std::string& table, bool overall) const;
  void recalculate();
  void show(TSleacCalculation areas, std::string overallReport);
  void showAreas();
  void markFields(const TFieldFault* fault);
  void listFault(const TFileFault& fault, const TTableSource& source);
  void setProblem(const QString& problem, bool resultsStale = true);

  // Named "sleacLower", "sleacUpper", "recoveringFactor", "sleacClasses",
  // "sleacConvention", "sleacOpen", "saveReport", "sleacAreas",
  // "sleacWarnings", "sleacOverall" and "sleacFaults".
  QFormLayout* form_;
  QLineEdit* lower_;
  QLineEdit* upper_;
  QLineEdit* factor_;
  QComboBox* classes_;
  QComboBox* convention_;
  QPushButton* openButton_;
  QPushButton* saveReport_;
  QLabel* sourceLabel_;
  QListWidget* faults_;
  QTableView* view_;
  ResultTableModel* model_;
  QLabel* warnings_;
  QPlainTextEdit* overall_;
  // The core texts the fields hold, kept for the request's views.
  std::string lowerText_, upperText_;
  std::string table_;  // the last text that read cleanly
  TTableSource source_;
  std::optional<TSleacCalculation> areas_;
  std::string overallReport_;
  QString problem_;
  std::optional<std::pair<TFileFault, TTableSource>> fault_;  // listed, until a table reads
};

}  // namespace lqas
