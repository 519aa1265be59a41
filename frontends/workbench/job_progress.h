// SPDX-License-Identifier: MIT
#pragma once

// How far a background job is, and its Cancel button: shown only once the
// job has run long enough for the user to notice, gone when it ends. The
// bar is busy until the job says a share done, then shows it.

#include <QWidget>

class QProgressBar;
class QPushButton;
class QTimer;

namespace lqas {

class BackgroundJob;

class JobProgress : public QWidget {
  Q_OBJECT

 public:
  // The bar is named "progress", the button "cancel".
  explicit JobProgress(BackgroundJob* job, QWidget* parent = nullptr);

  // What the bar stands for, for a screen reader, and the button's text:
  // each page words them in its own language.
  void retranslate(const QString& barName, const QString& cancelText);

  // Progress shows only for work the user would notice.
  static constexpr int kDelay = 500;  // ms

 signals:
  void cancelRequested();

 private:
  void showShare();
  void hideAll();

  BackgroundJob* job_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QTimer* delay_;
  QTimer* poll_;
};

}  // namespace lqas
