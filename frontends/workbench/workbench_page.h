// SPDX-License-Identifier: MIT
#pragma once

// What the window asks of each page: its table and curve for copying,
// exporting and printing, its inputs for the settings, and the problem
// with its fields, if any, for the status bar.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "workbench/saved_inputs.h"

class QAbstractItemModel;

namespace lqas {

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
  // The table for spreadsheets: "." decimals, "," separators.
  virtual std::string csv() const = 0;
  virtual const OcPlotWidget* plot() const { return nullptr; }
  // Pages that read a table of their own take pasted or dropped text.
  virtual bool takesTables() const { return false; }
  virtual void loadTable(const QByteArray& /*text*/, const QString& /*source*/) {}

  // The inputs the settings keep, each under its key.
  virtual TSavedInputs savedInputs() const = 0;
  void save(QSettings& settings) const { SaveInputs(savedInputs(), settings); }
  void restore(const QSettings& settings) { RestoreInputs(savedInputs(), settings); }

  // Why the present inputs give no new results; empty when they do.
  const QString& problem() const { return problem_; }

 signals:
  void problemChanged(const QString& problem);

 protected:
  void setProblem(const QString& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    emit problemChanged(problem_);
  }

 private:
  QString problem_;
};

}  // namespace lqas
