// SPDX-License-Identifier: MIT
#pragma once

// Field records tabulated as `lqas tabulate` tabulates them: the records
// file with its area column, optionally an areas file, the indicators
// defined on the page (saved and loaded as an indicators file), and the
// table of areas by indicators with each indicator's overall coverage.
// Every tabulation runs in the background, as do the reading of a large
// file's columns' answers, with progress and a way to cancel.

#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/tabulation.h"
#include "input/column_answers.h"
#include "requests/tabulation_calculation.h"
#include "workbench/workbench_page.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;
class QTimer;

namespace lqas {

class BackgroundJob;
class CoveragePlotWidget;
class IndicatorEditor;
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
  QString openAreas(const QString& path) { return Worded(areasFault(path)); }
  QString loadIndicators(const QString& path) { return Worded(indicatorsFault(path)); }
  QString saveIndicators(const QString& path) const { return Worded(saveFault(path)); }
  QString exportOverallCsv(const QString& path) const { return Worded(overallFault(path)); }
  // As from the page's buttons: a file that does not read says so on the
  // page, as a records file does, and with no indicators defined where
  // the results would be.
  void showAreasFile(const QString& path) { showFileProblem(areasFault(path)); }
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
  static constexpr qsizetype kBackgroundBytes = qsizetype(1) << 20;

 signals:
  void openRequested();
  // A tabulation, or its fault, is shown.
  void resultsShown();

 protected:
  void retranslate() override;
  void restoreInputs(const QSettings& settings) override;

 private:
  const std::vector<TAnswerCount>* answersOf(const QString& column);
  // A change of the user's: it also ends a file's problem shown.
  void inputsChanged();
  void recalculate();
  void readAnswers(const QString& column);
  // One job at a time: done runs on this thread once work has finished,
  // unless it was cancelled.
  void runInBackground(std::function<void(const std::atomic<bool>& stop)> work, std::function<void()> done);
  void hideProgress();
  // What waits for the worker: a column's answers first, then a tabulation.
  void startNext();
  void finished(TTabulationResult result);
  void cancel();
  // The fault is made when shown, and again in another language.
  void showFault(std::function<QString()> fault);
  void showTabulation();
  void fillTabulation();
  QString describe(const TFileFault& fault) const;
  // Why a file did not open, read or write, worded when asked; none when
  // it did.
  using TWording = std::function<QString()>;
  static QString Worded(const TWording& wording) { return wording ? wording() : QString(); }
  TWording areasFault(const QString& path);
  TWording indicatorsFault(const QString& path);
  TWording saveFault(const QString& path) const;
  TWording overallFault(const QString& path) const;
  // A file that did not read leaves the results shown; its problem is
  // worded again in another language until another file's replaces it,
  // or an input changes. None: the status returns to the fault shown.
  void showFileProblem(TWording problem);
  void showStatus();
  void chooseAreas();
  void chooseIndicatorsToLoad();
  void chooseIndicatorsToSave();
  void chooseOverallCsv();
  QString summaryText() const;

  // Shared with the worker, which may still count them when new ones come.
  std::shared_ptr<const std::string> records_;  // none until a file reads
  TTableSource source_;
  QStringList header_;
  std::shared_ptr<const std::string> areas_;
  QString areasSource_;
  QHash<QString, std::optional<std::vector<TAnswerCount>>> answers_;  // by column, read once

  // Named "areaColumn", "upperError", "lowerError", "convention",
  // "openRecords", "openAreas", "clearAreas", "loadIndicators",
  // "saveIndicators", "exportOverall", "source", "fault", "tabulation",
  // "overall", "progress" and "cancel".
  QComboBox* areaColumn_;
  QSpinBox* upperError_;
  QSpinBox* lowerError_;
  QComboBox* convention_;
  QLabel* sourceLabel_;
  QLabel* areasLabel_;
  IndicatorEditor* editor_;
  QLabel* fault_;
  QTableView* view_;
  QLabel* overall_;
  CoveragePlotWidget* chart_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QPushButton* clearAreas_;
  QTimer* progressDelay_;
  BackgroundJob* jobs_;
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
  std::vector<std::pair<std::string, std::string>> standards_;  // of the tabulation shown
  std::vector<int> tabulatedRows_;  // the editor's row of each indicator tabulated
  bool pending_ = false;            // inputs changed while the worker ran
  bool readingAnswers_ = false;     // the worker's job
  std::optional<QString> awaited_;  // the column whose answers the editor waits for
  int recordsVersion_ = 0;          // a new records text each
};

}  // namespace lqas
