// SPDX-License-Identifier: MIT
#include "modal_box_watcher.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScreen>
#include <QTest>

ModalBoxWatcher::ModalBoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::poll);
  timer_.start(10);
}

void ModalBoxWatcher::expectBox(int closingKey) { closingKey_ = closingKey; }

int ModalBoxWatcher::unexpectedCount() const {
  int count = 0;
  for (const SeenBox& box : seen_) count += box.expected ? 0 : 1;
  return count;
}

namespace {

// Polls, 10 ms apart, that a box's frame must stay unchanged; and how many
// to wait at most, after which it is read as it is.
constexpr int kSettledPolls = 3;
constexpr int kMaxPolls = 100;

}  // namespace

bool ModalBoxWatcher::settled(const QWidget* box) {
  const QRect frame = box->frameGeometry();
  if (box != watched_) {
    watched_ = box;
    polls_ = 0;
    samePolls_ = 0;
  } else if (frame == lastFrame_) {
    ++samePolls_;
  } else {
    samePolls_ = 0;
  }
  lastFrame_ = frame;
  return samePolls_ >= kSettledPolls || ++polls_ > kMaxPolls;
}

void ModalBoxWatcher::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  // A long export's progress waits for no answer and closes itself.
  if (qobject_cast<QProgressDialog*>(modal)) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (!box) {
    seen_.push_back({modal->windowTitle(), QString(), QMessageBox::NoIcon, false, false, QPoint()});
    modal->close();
    return;
  }
  if (!settled(box)) return;
  watched_ = nullptr;
  const bool expected = closingKey_ != 0;
  const QScreen* screen = box->screen();
  const QPoint offCentre =
      screen ? box->frameGeometry().center() - screen->availableGeometry().center() : QPoint();
  SeenBox seen{box->windowTitle(), box->text(), box->icon(), expected, false, offCentre};
  QTest::keyClick(box, static_cast<Qt::Key>(expected ? closingKey_ : Qt::Key_Escape));
  seen.closedByKey = !box->isVisible();
  if (box->isVisible()) box->done(0);  // never hang on a box the key did not close
  seen_.push_back(seen);
  closingKey_ = 0;
}
