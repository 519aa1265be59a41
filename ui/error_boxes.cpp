#include "ui/error_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace lqas {

namespace {

void ShowErrorBox(QWidget* parent, const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // Parented boxes open over their parent; these open in the screen's
  // centre, and moving them first keeps Qt from repositioning them.
  box.adjustSize();
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) box.move(screen->availableGeometry().center() - box.rect().center());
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
