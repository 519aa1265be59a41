// SPDX-License-Identifier: MIT
#include "workbench/job_progress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "workbench/background_job.h"

namespace lqas {

namespace {

// Often enough to look alive, seldom enough to cost nothing.
constexpr int kPollInterval = 100;  // ms
// One step is a tenth of a percent: a share of 0.256 sets 256.
constexpr int kBarSteps = 1000;

}  // namespace

// A job's start begins a delay of kDelay; if the job still runs when that is over, the bar appears
// and is polled every kPollInterval. A job that ends after 300 ms is not shown, since hideAll()
// stops the delay.
JobProgress::JobProgress(BackgroundJob* job, QWidget* parent)
    : QWidget(parent),
      job_(job),
      bar_(new QProgressBar),
      cancel_(new QPushButton),
      delay_(new QTimer(this)),
      poll_(new QTimer(this)) {
  bar_->setObjectName(QStringLiteral("progress"));
  cancel_->setObjectName(QStringLiteral("cancel"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar_, 1);
  layout->addWidget(cancel_);
  delay_->setSingleShot(true);
  poll_->setInterval(kPollInterval);
  setVisible(false);
  connect(cancel_, &QPushButton::clicked, this, &JobProgress::cancelRequested);
  connect(job_, &BackgroundJob::started, this, [this] {
    hideAll();
    delay_->start(kDelay);
  });
  connect(job_, &BackgroundJob::ended, this, &JobProgress::hideAll);
  connect(delay_, &QTimer::timeout, this, [this] {
    // Filled before it is shown, so the bar does not open with the last job's share.
    showShare();
    setVisible(true);
    poll_->start();
  });
  connect(poll_, &QTimer::timeout, this, &JobProgress::showShare);
}

void JobProgress::retranslate(const QString& barName, const QString& cancelText) {
  bar_->setAccessibleName(barName);
  cancel_->setText(cancelText);
}

void JobProgress::showShare() {
  const std::optional<double> share = job_->share();
  if (!share) {
    // Qt draws a bar with both limits at zero as busy; the range set below takes it out of that
    // state.
    bar_->setRange(0, 0);  // busy
    return;
  }
  bar_->setRange(0, kBarSteps);
  bar_->setValue(static_cast<int>(std::lround(*share * kBarSteps)));
}

void JobProgress::hideAll() {
  delay_->stop();
  poll_->stop();
  setVisible(false);
}

}  // namespace lqas
