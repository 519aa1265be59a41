// SPDX-License-Identifier: MIT
#pragma once

// Work off the window's thread, one job at a time. A job asked to stop
// still reports its end, so that what waits on it can start; a dropped
// job never does: its end, even one already on its way, is ignored, and
// its thread is deleted once it ends, or waited for when the runner goes.
// A job's share done is kept for the window to look at when it draws, so
// that a core call giving its progress often floods no event queue.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace lqas {

// What a job's work is given, in the shapes the core's long calls take:
// the flag they look at now and then, and where they say how far they are.
struct TJobControl {
  const std::atomic<bool>* Stop = nullptr;
  std::function<void(double share)> Progress;
};

class BackgroundJob : public QObject {
  Q_OBJECT

 public:
  using TWork = std::function<void(const TJobControl& control)>;

  // Its threads are its children, so that none outlives it unseen.
  explicit BackgroundJob(QObject* parent) : QObject(parent) {}
  // Every job still running is stopped and waited for.
  ~BackgroundJob() override;

  // work runs on a thread of its own; done runs on this object's thread
  // once work has ended, unless the job was dropped first. A job dropped
  // may still be ending when the next starts; none other may be running.
  void start(TWork work, std::function<void()> done);
  // The running job's flag is set; its done still runs.
  void stop();
  // The running job's flag is set and its done will not run.
  void drop();
  bool running() const { return current_ != nullptr; }
  // The running job's share done, 0 to 1, once its work has said one.
  std::optional<double> share() const;

 signals:
  void started();
  // Once a job is done or dropped, before its done runs.
  void ended();

 private:
  struct TShared;
  QThread* current_ = nullptr;
  std::shared_ptr<TShared> shared_;  // the current job's, with its thread
};

}  // namespace lqas
