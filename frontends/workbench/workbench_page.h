// SPDX-License-Identifier: MIT
#pragma once

// What the window asks of each page: its table and curve for copying,
// exporting and printing, its inputs for the settings, and the problem
// with its fields, if any, for the status bar.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "workbench/file_reading.h"
#include "workbench/result_notes.h"
#include "workbench/saved_inputs.h"
#include "workbench/table_source.h"

class QAbstractItemModel;

namespace lqas {

class CoveragePlotWidget;
class OcPlotWidget;

class WorkbenchPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Names the page's settings, whatever its place among the tabs.
  virtual QString id() const = 0;
  virtual QString title() const = 0;
  // The inputs, a line each, to head a printed page.
  virtual QStringList heading() const = 0;
  // The table in the order shown.
  virtual const QAbstractItemModel& table() const = 0;
  // The table shown, in its order, for spreadsheets: "." decimals, ","
  // separators, a name that would run as a formula after an apostrophe.
  virtual std::string csv() const = 0;
  virtual const OcPlotWidget* plot() const { return nullptr; }
  // What the page shows beneath its table, to follow it on paper: notes,
  // a line each, then a coverage chart.
  virtual QStringList closing() const { return {}; }
  virtual const CoveragePlotWidget* coveragePlot() const { return nullptr; }
  // The points of the curves drawn, for spreadsheets; this one writes the
  // first curve's.
  virtual std::string curveCsv() const;
  // Pages that read a table of their own take pasted or dropped text,
  // and files of the kind they say.
  virtual bool takesTables() const { return false; }
  virtual void loadTable(std::string /*text*/, const TTableSource& /*source*/) {}
  virtual TFileLimits tableLimits() const { return {}; }

  // The inputs the settings keep, each under its key; a page with inputs
  // other than fields keeps those too.
  virtual TSavedInputs savedInputs() const = 0;
  virtual void save(QSettings& settings) const { SaveInputs(savedInputs(), settings); }
  // Saved inputs that are refused leave the built-in inputs' results
  // shown, and the stale bar says so.
  void restore(const QSettings& settings);

  // Why the present inputs give no new results; empty when they do.
  const QString& problem() const { return problem_; }
  // Why the results shown are empty (no plan fits, say); empty when they
  // are not. Exports refuse an empty table with it.
  virtual QString emptyReason() const { return {}; }

 signals:
  void problemChanged(const QString& problem);

 protected:
  // Sets every text again in the language now installed, keeping the
  // inputs and the results: labels, tables, problems.
  virtual void retranslate() {}
  void changeEvent(QEvent* event) override;

  // A problem with the inputs leaves the results out of date, and the
  // page's stale bar says so; a file that did not read replaces nothing,
  // so the results stay current.
  void setProblem(const QString& problem, bool resultsStale = true);
  virtual void restoreInputs(const QSettings& settings) { RestoreInputs(savedInputs(), settings); }
  // The bar to place above the results.
  ResultNote* staleBar() const { return staleBar_; }

 private:
  QString problem_;
  bool builtInResults_ = false;  // no inputs accepted since saved ones were refused
  ResultNote* staleBar_ = new ResultNote(ResultNote::TKind::Stale, this);
};

}  // namespace lqas
