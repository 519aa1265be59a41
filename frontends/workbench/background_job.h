// SPDX-License-Identifier: MIT
#pragma once

// Work off the window's thread, one job at a time. A job asked to stop
// still reports its end, so that what waits on it can start; a dropped
// job never does: its end, even one already on its way, is ignored, and
// its thread is deleted once it ends, or waited for when the runner goes.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace lqas {

class BackgroundJob : public QObject {
  Q_OBJECT

 public:
  using TStop = std::shared_ptr<const std::atomic<bool>>;

  // Its threads are its children, so that none outlives it unseen.
  explicit BackgroundJob(QObject* parent) : QObject(parent) {}
  // Every job still running is stopped and waited for.
  ~BackgroundJob() override;

  // work runs on a thread of its own and checks the stop flag it is given;
  // done runs on this object's thread once work has ended, unless the job
  // was dropped first. One job at a time: none may be running.
  void start(std::function<void(const std::atomic<bool>& stop)> work, std::function<void()> done);
  // The running job's flag is set; its done still runs.
  void stop();
  // The running job's flag is set and its done will not run.
  void drop();
  bool running() const { return current_ != nullptr; }

 private:
  QThread* current_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;  // the current job's
};

}  // namespace lqas
