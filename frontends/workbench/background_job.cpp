// SPDX-License-Identifier: MIT
#include "workbench/background_job.h"

#include <QThread>
#include <utility>

namespace lqas {

BackgroundJob::~BackgroundJob() {
  if (stop_) stop_->store(true);
  const QList<QThread*> threads = findChildren<QThread*>(Qt::FindDirectChildrenOnly);
  for (QThread* thread : threads) thread->wait();
  qDeleteAll(threads);
}

void BackgroundJob::start(std::function<void(const std::atomic<bool>& stop)> work,
                          std::function<void()> done) {
  Q_ASSERT(!current_);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  auto* thread = QThread::create([work = std::move(work), stop = stop_] { work(*stop); });
  thread->setParent(this);
  current_ = thread;
  // Queued, as the thread emits it: it may arrive after the job was
  // dropped, even after another has started, and then only the thread goes.
  connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)] {
    const bool dropped = thread != current_;
    thread->wait();
    delete thread;
    if (dropped) return;
    current_ = nullptr;
    done();
  });
  thread->start();
}

void BackgroundJob::stop() {
  if (stop_) stop_->store(true);
}

void BackgroundJob::drop() {
  stop();
  current_ = nullptr;
}

}  // namespace lqas
