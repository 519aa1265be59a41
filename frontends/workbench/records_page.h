// SPDX-License-Identifier: MIT
#pragma once

// Field records tabulated as `lqas tabulate` tabulates them: the records
// file with its area column, optionally an areas file, the indicators
// defined on the page (saved and loaded as an indicators file), and the
// table of areas by indicators with each indicator's overall coverage.
// Every tabulation runs in the background, as do the reading of a large
// file's columns' answers, with progress and a way to cancel.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/tabulation.h"
#include "report/indicators_file.h"
#include "requests/tabulation_calculation.h"
#include "workbench/records_jobs.h"
#include "workbench/workbench_page.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;

namespace lqas {

class CoveragePlotWidget;
class IndicatorEditor;
class JobProgress;
class ResultTableModel;

class RecordsPage : public WorkbenchPage {
  Q_OBJECT

 public:
  explicit RecordsPage(QWidget* parent = nullptr);

  QString id() const override { return QStringLiteral("records"); }
  QString title() const override { return tr("Survey records"); }
  QStringList heading() const override;
  // The marks' legend and each indicator's coverage line, as beneath the table.
  QStringList closing() const override;
  const CoveragePlotWidget* coveragePlot() const override;
  const QAbstractItemModel& table() const override;
  // As `lqas tabulate --format=csv` writes it.
  std::string csv() const override;
  QString emptyReason() const override;
  bool takesTables() const override { return true; }
  // Takes the text as the records when its header reads.
  void loadTable(std::string text, const TTableSource& source) override;
  TFileLimits tableLimits() const override { return kRecordsFile; }
  TSavedInputs savedInputs() const override;
  // The indicators and their answers' kinds are kept with the fields.
  void save(QSettings& settings) const override;

  // Each returns why it failed, or an empty string.
  QString openAreas(const QString& path) { return Worded(readAreasFile(path)); }
  QString loadIndicators(const QString& path) { return Worded(readIndicatorsFile(path)); }
  QString saveIndicators(const QString& path) const { return Worded(writeIndicatorsFile(path)); }
  QString exportOverallCsv(const QString& path) const { return Worded(writeOverallCsv(path)); }
  // As from the page's buttons: a file that does not read says so on the
  // page, as a records file does, and with no indicators defined where
  // the results would be.
  void showAreasFile(const QString& path) { showFileProblem(readAreasFile(path)); }
  void showIndicatorsFile(const QString& path);

  // The indicators file the page's definitions make.
  std::string indicatorsText() const;
  const std::optional<TTabulation>& tabulation() const { return tabulation_; }
  // Where the results would be: why nothing is tabulated.
  QString fault() const;
  bool busy() const;
  IndicatorEditor* indicators() const { return editor_; }

  // The answers of records of at least this many bytes are read in the
  // background.
  static constexpr qsizetype kBackgroundBytes = RecordsJobs::kBackgroundBytes;

 signals:
  void openRequested();
  // A tabulation, or its fault, is shown.
  void resultsShown();

 protected:
  void retranslate() override;
  void restoreInputs(const QSettings& settings) override;

 private:
  void buildFiles();
  void buildLevels();
  void buildDefinitions();
  QLayout* buildResults();
  void connectInputs();
  QPushButton* button(const char* name, void (RecordsPage::*clicked)());
  // A change of the user's: it also ends a file's problem shown.
  void inputsChanged();
  void recalculate();
  // The indicators the editor defines whole, to tabulate; the others are
  // marked.
  std::vector<TWrittenIndicator> completeIndicators();
  void tabulated(TTabulationResult result);
  void cancel();
  // The fault is made when shown, and again in another language.
  void showFault(std::function<QString()> fault);
  void showTabulation();
  void fillTabulation();
  // Why a file did not open, read or write, worded when asked; none when
  // it did.
  using TWording = std::function<QString()>;
  static QString Worded(const TWording& wording) { return wording ? wording() : QString(); }
  TWording readAreasFile(const QString& path);
  TWording readIndicatorsFile(const QString& path);
  TWording writeIndicatorsFile(const QString& path) const;
  TWording writeOverallCsv(const QString& path) const;
  void clearAreasFile();
  // A file that did not read leaves the results shown; its problem is
  // worded again in another language until another file's replaces it,
  // or an input changes. None: the status returns to the fault shown.
  void showFileProblem(TWording problem);
  void showStatus();
  void chooseAreas();
  void chooseIndicatorsToLoad();
  void chooseIndicatorsToSave();
  void chooseOverallCsv();

  // Of the indicators asked for and of the tabulation shown: each one's
  // standards and the editor's row it came from.
  struct TTabulatedIndicators {
    std::vector<std::pair<std::string, std::string>> Standards;
    std::vector<int> Rows;
  };

  TTableSource source_;
  QStringList header_;
  std::shared_ptr<const std::string> areas_;  // shared with the worker
  QString areasSource_;

  // Named "areaColumn", "upperError", "lowerError", "convention",
  // "openRecords", "openAreas", "clearAreas", "loadIndicators",
  // "saveIndicators", "exportOverall", "source", "fault", "tabulation",
  // "overall", and the progress's "progress" and "cancel".
  QComboBox* areaColumn_;
  QSpinBox* upperError_;
  QSpinBox* lowerError_;
  QComboBox* convention_;
  QLabel* sourceLabel_;
  QLabel* areasLabel_;
  RecordsJobs* jobs_;
  IndicatorEditor* editor_;
  QLabel* fault_;
  QTableView* view_;
  QLabel* overall_;
  CoveragePlotWidget* chart_;
  JobProgress* progress_;
  QPushButton* clearAreas_;
  ResultTableModel* model_;
  // Set again in each language.
  QGroupBox* files_;
  QGroupBox* levels_;
  QGroupBox* definitions_;
  QFormLayout* filesForm_;
  QFormLayout* levelsForm_;
  QPushButton* openRecords_;
  QPushButton* openAreas_;
  QPushButton* loadIndicators_;
  QPushButton* saveIndicators_;
  QPushButton* exportOverall_;
  QLabel* marks_;
  QWidget* inputsWidget_;
  QScrollArea* scroll_;
  std::function<QString()> faultText_;  // none when no fault is shown
  TWording fileProblem_;                // none when no file problem is shown
  TWording refusedRecords_;             // why the last records file did not read, while none has
  TWording refusedIndicators_;          // why the last indicators file did not read, while none are defined

  std::optional<TTabulation> tabulation_;
  TTabulatedIndicators asked_, shown_;
};

}  // namespace lqas
