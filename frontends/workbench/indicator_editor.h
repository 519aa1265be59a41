// SPDX-License-Identifier: MIT
#pragma once

// The indicators a tabulation counts, as a table to edit: name, records
// column, standards (typed in the locale), two or three classes; and for
// the indicator selected, each distinct answer of its column with its
// count, to be marked positive, negative or excluded. What it holds is
// written as an indicators file and read back from one; a marking that
// file could not hold is not made, and the editor says why.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "input/column_answers.h"
#include "input/indicator_definitions_reader.h"
#include "report/indicators_file.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lqas {

class IndicatorEditor : public QWidget {
  Q_OBJECT

 public:
  // A column's answers, or none when the column cannot be read.
  using TAnswersOf = std::function<const std::vector<TAnswerCount>*(const QString& column)>;

  explicit IndicatorEditor(TAnswersOf answersOf, QWidget* parent = nullptr);

  // The records' columns, for the column boxes; the indicators stay.
  void setColumns(const QStringList& columns);
  // The records' area column, which a new indicator does not take.
  void setAreaColumn(const QString& column) { areaColumn_ = column; }
  void addIndicator();
  void removeIndicator();
  // Replaces every indicator by those of a file read by the core.
  void load(const std::vector<TIndicatorDefinition>& definitions);
  // Replaces every indicator by those written() gave, complete or not.
  void restore(const std::vector<TWrittenIndicator>& indicators);
  // Marks the rows not yet tabulated, by row, as they lack a column or an
  // answer of each kind.
  void markIncomplete(const std::vector<bool>& incomplete);
  void selectIndicator(int row);
  // Shows the selected indicator's answers again, once they are read.
  void refreshAnswers() { showAnswers(); }
  // Sets every text again in the language now installed; the indicators
  // and their answers' kinds stay.
  void retranslate();

  int count() const;
  QString name(int row) const;
  // As an indicators file has them: standards with "." decimals.
  std::vector<TWrittenIndicator> written() const;
  // The standards as typed, for the chart.
  std::vector<std::pair<std::string, std::string>> standards() const;

 signals:
  void changed();

 private:
  struct TAssigned {
    std::string Folded, Spelling;
    TAnswerKind Kind;
  };
  void addRow(const QString& name, const QString& column, const QString& lower, const QString& upper,
              int classes);
  void showAnswers();
  void assign(const TAnswerCount& answer, int kind, QComboBox* box);
  void showRefusal(std::function<QString()> text);
  void columnChanged();
  QString column(int row) const;
  void showIncomplete();

  TAnswersOf answersOf_;
  QStringList columns_;
  QString areaColumn_;
  std::vector<bool> incomplete_;  // by indicator row, as last marked
  // Named "indicators", "answers", "addIndicator" and "removeIndicator".
  QTableWidget* indicators_;
  QTableWidget* answers_;
  QPushButton* add_;
  QPushButton* remove_;
  QLabel* answersLabel_;
  // Named "answerRefused": why the last marking was not made.
  QLabel* refusal_;
  // Named "incomplete": the indicators not tabulated, and what they lack.
  QLabel* incompleteNote_;
  std::function<QString()> refusalText_;
  std::vector<std::vector<TAssigned>> assigned_;  // by indicator row
};

}  // namespace lqas
