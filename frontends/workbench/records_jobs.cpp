// SPDX-License-Identifier: MIT
#include "workbench/records_jobs.h"

#include <utility>

#include "workbench/background_job.h"

namespace lqas {

// Runs one job at a time and remembers what must follow it. running_ tells what the job is,
// awaited_ the last column whose read was put off, and waiting_ the inputs of a tabulation held
// back by a column's read. When a job ends, its finishing step clears running_, stores or passes
// on the result and calls startNext, which takes up the awaited column before the waiting
// tabulation.
RecordsJobs::RecordsJobs(QObject* parent, TTabulated tabulated, std::function<void()> answersRead)
    : QObject(parent),
      job_(new BackgroundJob(this)),
      tabulated_(std::move(tabulated)),
      answersRead_(std::move(answersRead)) {}

void RecordsJobs::setRecords(std::shared_ptr<const std::string> records) {
  if (running_ == TKind::Answers) drop();
  records_ = std::move(records);
  answers_.clear();
  awaited_.reset();
}

// The pointer leads into answers_, so it holds only until another column is inserted or setRecords
// clears them. Null means no records, a read still to come, or a column whose answers could not be
// read.
const std::vector<TAnswerCount>* RecordsJobs::answersOf(const QString& column) {
  if (!records_) return nullptr;
  auto found = answers_.find(column);
  if (found == answers_.end()) {
    if (records_->size() >= static_cast<std::size_t>(kBackgroundBytes)) {
      // A file of 1,048,575 bytes is read below at once; one of 1,048,576 comes here. While
      // another job runs only awaited_ is set, and startNext reads the column later.
      awaited_ = column;
      if (!busy()) readAnswers(column);
      return nullptr;
    }
    auto answers = ColumnAnswers(*records_, column.toStdString());
    std::optional<std::vector<TAnswerCount>> read;
    if (auto* list = std::get_if<std::vector<TAnswerCount>>(&answers)) read = std::move(*list);
    // A failed read is stored too, as an empty optional, so the column is not tried again.
    found = answers_.insert(column, std::move(read));
  }
  return found->has_value() ? &**found : nullptr;
}

void RecordsJobs::tabulate(TTabulationInputs inputs) {
  if (running_ == TKind::Tabulation) drop();
  if (running_ == TKind::Answers) {
    waiting_ = std::move(inputs);
    return;
  }
  startTabulation(std::move(inputs));
}

void RecordsJobs::dropTabulation() {
  waiting_.reset();
  if (running_ != TKind::Tabulation) return;
  drop();
  // drop starts nothing itself, so a column awaited behind the tabulation has to be started here.
  startNext();
}

RecordsJobs::TKind RecordsJobs::cancel() {
  const TKind cancelled = running_;
  drop();
  awaited_.reset();
  waiting_.reset();
  return cancelled;
}

bool RecordsJobs::busy() const { return running_ != TKind::None; }

void RecordsJobs::drop() {
  job_->drop();
  running_ = TKind::None;
}

// A column's answers first, then a tabulation.
void RecordsJobs::startNext() {
  if (busy()) return;
  if (awaited_ && !answers_.contains(*awaited_)) {
    readAnswers(*awaited_);
    return;
  }
  awaited_.reset();
  if (waiting_) startTabulation(*std::exchange(waiting_, std::nullopt));
}

void RecordsJobs::readAnswers(const QString& column) {
  auto read = std::make_shared<std::optional<std::vector<TAnswerCount>>>();
  running_ = TKind::Answers;
  job_->start(
      [records = records_, name = column.toStdString(), read](const TJobControl& control) {
        auto answers = ColumnAnswers(*records, name, control.Stop, control.Progress);
        if (auto* list = std::get_if<std::vector<TAnswerCount>>(&answers)) *read = std::move(*list);
      },
      [this, column, read] {
        // Cleared before answersRead_ is called, which may ask for another column at once;
        // startNext then finds a job running and leaves it alone.
        running_ = TKind::None;
        answers_.insert(column, std::move(*read));
        if (awaited_ == column) {
          awaited_.reset();
          answersRead_();
        }
        startNext();
      });
}

void RecordsJobs::startTabulation(TTabulationInputs inputs) {
  auto result = std::make_shared<std::optional<TTabulationResult>>();
  running_ = TKind::Tabulation;
  job_->start(
      [inputs = std::move(inputs), result](const TJobControl& control) {
        TTabulationRequest request{.Records = *inputs.Records,
                                   .Indicators = inputs.Indicators,
                                   .AreaColumn = inputs.AreaColumn,
                                   .UpperErrorLevel = inputs.UpperErrorLevel,
                                   .LowerErrorLevel = inputs.LowerErrorLevel,
                                   .Convention = inputs.Convention,
                                   .Cancelled = control.Stop,
                                   .OnProgress = control.Progress};
        if (inputs.Areas) request.Areas = *inputs.Areas;
        *result = Tabulate(request);
      },
      [this, result] {
        running_ = TKind::None;
        tabulated_(std::move(**result));
        startNext();
      });
}

}  // namespace lqas
