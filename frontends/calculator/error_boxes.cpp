// SPDX-License-Identifier: MIT
#include "calculator/error_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace lqas {

namespace {

// Parented boxes open over their parent; these open in the screen's centre.
// A message box settles its size only as it is shown (the caption's width
// counts, and at a scale factor the layout is redone), so it is centred
// again then; the move before showing keeps Qt from placing it itself.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  void MoveToScreenCentre() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // move() places the frame, whose size is known once the box is shown.
    const QRect frame = frameGeometry();
    if (screen) move(screen->availableGeometry().center() - (frame.center() - frame.topLeft()));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    MoveToScreenCentre();
  }
};

void ShowErrorBox(QWidget* parent, const QString& title, const QString& message) {
  CentredMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.adjustSize();
  box.MoveToScreenCentre();
  box.exec();
}

}  // namespace

void ShowInputErrorBox(QWidget* parent, const QString& message) {
  ShowErrorBox(parent, QStringLiteral("Error"), message);
}

void ShowApplicationErrorBox(QWidget* parent, const QString& message) {
  ShowErrorBox(parent, kApplicationTitle, message);
}

QString ApplicationErrorText(const QString& message) {
  return message.endsWith(u'.') ? message : message + u'.';
}

}  // namespace lqas
