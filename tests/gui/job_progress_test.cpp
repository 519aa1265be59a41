// SPDX-License-Identifier: MIT
// The one job helper of the workbench's pages and its progress: shown
// only for work the user would notice, with the share the work says, gone
// when it ends; a job dropped is never heard of again.

#include "workbench/job_progress.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

#include "workbench/background_job.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

namespace {

// Work that says a share when told to, and ends when told to or stopped.
struct TGatedWork {
  std::atomic<bool> say{false}, finish{false};

  BackgroundJob::TWork work() {
    return [this](const TJobControl& control) {
      bool said = false;
      while (!finish && !control.Stop->load()) {
        if (say && !said) {
          control.Progress(0.25);
          said = true;
        }
        QThread::msleep(5);
      }
    };
  }
};

}  // namespace

class JobProgressTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QObject> owner_;
  BackgroundJob* job_ = nullptr;
  JobProgress* progress_ = nullptr;

  QProgressBar* bar() const { return Named<QProgressBar>(progress_, "progress"); }

 private slots:
  void init() {
    owner_ = std::make_unique<QObject>();
    job_ = new BackgroundJob(owner_.get());
    progress_ = new JobProgress(job_);
  }
  void cleanup() {
    delete progress_;
    owner_.reset();
  }

  void aQuickJobNeverShows() {
    int done = 0;
    job_->start([](const TJobControl&) {}, [&] { ++done; });
    QTRY_COMPARE(done, 1);
    QTest::qWait(JobProgress::kDelay * 2);
    QVERIFY(progress_->isHidden());
  }

  void aLongJobShowsTheShareItSaysUntilItEnds() {
    TGatedWork gated;
    int done = 0;
    job_->start(gated.work(), [&] { ++done; });
    QVERIFY(progress_->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!progress_->isHidden(), 5000);
    // Busy until the work says how far it is.
    QCOMPARE(bar()->maximum(), 0);
    gated.say = true;
    QTRY_VERIFY_WITH_TIMEOUT(bar()->maximum() > 0 && bar()->value() == bar()->maximum() / 4, 5000);
    gated.finish = true;
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, 5000);
    QVERIFY(progress_->isHidden());
  }

  // The page drops the job on Cancel: the progress goes at once, the next
  // job may start while the dropped one still ends, and only the next
  // one's end is heard.
  void aDroppedJobEndsUnheard() {
    TGatedWork first, second;
    int firstDone = 0, secondDone = 0;
    QSignalSpy cancels(progress_, &JobProgress::cancelRequested);
    job_->start(first.work(), [&] { ++firstDone; });
    QTRY_VERIFY_WITH_TIMEOUT(!progress_->isHidden(), 5000);
    Named<QPushButton>(progress_, "cancel")->click();
    QCOMPARE(cancels.count(), 1);
    job_->drop();
    QVERIFY(progress_->isHidden());
    QVERIFY(!job_->running());
    job_->start(second.work(), [&] { ++secondDone; });
    second.finish = true;
    QTRY_COMPARE_WITH_TIMEOUT(secondDone, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(job_->findChildren<QThread*>().isEmpty(), 5000);
    QCOMPARE(firstDone, 0);
  }
};

LQAS_WORKBENCH_TEST_MAIN(JobProgressTest)
#include "job_progress_test.moc"
