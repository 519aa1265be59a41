// SPDX-License-Identifier: MIT
#include "modal_box_watcher.h"

#include <QApplication>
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

void ModalBoxWatcher::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (!box) {
    seen_.push_back({modal->windowTitle(), QString(), QMessageBox::NoIcon, false, false, QPoint()});
    modal->close();
    return;
  }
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
