// SPDX-License-Identifier: MIT
#pragma once

// The records page's background work, one job at a time: reading the
// answers of a large file's columns, each once, and tabulating. A column
// the page waits for is read before a tabulation starts, and read to its
// end; a tabulation of inputs since changed is dropped, never shown.

#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/decision_rules.h"
#include "input/column_answers.h"
#include "requests/tabulation_calculation.h"

namespace lqas {

class BackgroundJob;

// What a tabulation counts. The files are shared with the page, which may
// take new ones while the worker counts these.
struct TTabulationInputs {
  std::shared_ptr<const std::string> Records, Areas;  // no areas file: none
  std::string Indicators, AreaColumn;
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TRuleConvention Convention = TRuleConvention::Balanced;
};

class RecordsJobs : public QObject {
  Q_OBJECT

 public:
  enum class TKind { None, Answers, Tabulation };
  using TTabulated = std::function<void(TTabulationResult result)>;

  // tabulated is given each result of the inputs last asked for;
  // answersRead is called once the column the page waits for is read.
  RecordsJobs(QObject* parent, TTabulated tabulated, std::function<void()> answersRead);

  // The answers of records of at least this many bytes are read in the
  // background.
  static constexpr qsizetype kBackgroundBytes = qsizetype(1) << 20;

  // Their columns' answers are read anew; a column still being read is of
  // the records replaced, and is dropped.
  void setRecords(std::shared_ptr<const std::string> records);
  const std::shared_ptr<const std::string>& records() const { return records_; }
  // A large file's column not read yet: none until answersRead says so.
  const std::vector<TAnswerCount>* answersOf(const QString& column);
  // Now, or once the column awaited is read; a tabulation of older inputs
  // is dropped.
  void tabulate(TTabulationInputs inputs);
  // Inputs that make no tabulation: one running or waiting is dropped.
  void dropTabulation();
  // Whatever runs or waits is dropped; what was running.
  TKind cancel();
  bool busy() const;
  BackgroundJob* job() const { return job_; }

 private:
  void startNext();
  void readAnswers(const QString& column);
  void startTabulation(TTabulationInputs inputs);
  void drop();

  BackgroundJob* job_;
  TTabulated tabulated_;
  std::function<void()> answersRead_;
  std::shared_ptr<const std::string> records_;                        // none until a file reads
  QHash<QString, std::optional<std::vector<TAnswerCount>>> answers_;  // by column, read once
  TKind running_ = TKind::None;
  std::optional<QString> awaited_;            // the column whose answers the page waits for
  std::optional<TTabulationInputs> waiting_;  // a tabulation behind a column's read
};

}  // namespace lqas
