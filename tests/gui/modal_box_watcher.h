// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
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
    QPoint offCentre;  // the box's centre less the screen's, when it was seen
  };

  ModalBoxWatcher();

  // The next box is expected and is answered with this key.
  void expectBox(int closingKey = Qt::Key_Return);
  const std::vector<SeenBox>& seen() const { return seen_; }
  int unexpectedCount() const;
  void clear() { seen_.clear(); }

 private:
  void poll();

  QTimer timer_;
  int closingKey_ = 0;
  std::vector<SeenBox> seen_;
};
