// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <vector>

// Closes the modal boxes a test provokes and records what they said. A box
// the test did not ask for is closed too and counted, so a test fails
// instead of hanging on it.
class ModalBoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool expected;
    bool closedByKey;
    QPoint offCentre;  // the box's centre less the screen's, once it settled
  };

  ModalBoxWatcher();

  // The next box is expected and is answered with this key.
  void expectBox(int closingKey = Qt::Key_Return);
  const std::vector<SeenBox>& seen() const { return seen_; }
  int unexpectedCount() const;
  void clear() { seen_.clear(); }

 private:
  void poll();

  // A box may still grow after it is first shown (at QT_SCALE_FACTOR=2 it
  // does), so it is read only once its frame stayed the same for a few polls.
  bool settled(const QWidget* box);

  QTimer timer_;
  int closingKey_ = 0;
  const QWidget* watched_ = nullptr;
  QRect lastFrame_;
  int samePolls_ = 0;
  int polls_ = 0;
  std::vector<SeenBox> seen_;
};
