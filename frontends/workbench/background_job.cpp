// SPDX-License-Identifier: MIT
#include "workbench/background_job.h"

#include <QThread>
#include <algorithm>
#include <utility>

namespace lqas {

// In thousandths, so that one atomic word carries it.
struct BackgroundJob::TShared {
  std::atomic<bool> stop{false};
  std::atomic<int> permille{-1};  // none said yet
  // Set once the work has returned. QThread::wait orders the work's writes
  // before done reads them, but through a lock ThreadSanitizer cannot see
  // in an uninstrumented Qt; this release/acquire pair says it to it.
  std::atomic<bool> workEnded{false};
};

BackgroundJob::~BackgroundJob() {
  if (shared_) shared_->stop.store(true);
  const QList<QThread*> threads = findChildren<QThread*>(Qt::FindDirectChildrenOnly);
  for (QThread* thread : threads) thread->wait();
  qDeleteAll(threads);
}

void BackgroundJob::start(TWork work, std::function<void()> done) {
  Q_ASSERT(!current_);
  shared_ = std::make_shared<TShared>();
  auto* thread = QThread::create([work = std::move(work), shared = shared_] {
    const TJobControl control{.Stop = &shared->stop, .Progress = [&shared = *shared](double share) {
                                shared.permille.store(static_cast<int>(std::clamp(share, 0.0, 1.0) * 1000));
                              }};
    work(control);
    shared->workEnded.store(true, std::memory_order_release);
  });
  thread->setParent(this);
  current_ = thread;
  // Queued, as the thread emits it: it may arrive after the job was
  // dropped, even after another has started, and then only the thread goes.
  connect(thread, &QThread::finished, this, [this, thread, shared = shared_, done = std::move(done)] {
    const bool dropped = thread != current_;
    thread->wait();
    // Always true once wait returns; the load is what orders the reads.
    static_cast<void>(shared->workEnded.load(std::memory_order_acquire));
    delete thread;
    if (dropped) return;
    current_ = nullptr;
    emit ended();
    done();
  });
  thread->start();
  emit started();
}

void BackgroundJob::stop() {
  if (shared_) shared_->stop.store(true);
}

void BackgroundJob::drop() {
  stop();
  if (!std::exchange(current_, nullptr)) return;
  emit ended();
}

std::optional<double> BackgroundJob::share() const {
  if (!current_) return std::nullopt;
  const int permille = shared_->permille.load();
  if (permille < 0) return std::nullopt;
  return permille / 1000.0;
}

}  // namespace lqas
