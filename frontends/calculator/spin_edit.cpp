// SPDX-License-Identifier: MIT
#include "calculator/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "calculator/spin_repeat_style.h"
#include "input/spin_value.h"

namespace lqas {

// Keeps the line edit's text as the field's one state: value() reads a number out of it and
// setValue() writes a clamped one back, so a step is a read, an addition and a write. Keys are
// screened before the base class sees them, and a whole number out of range is corrected when the
// focus leaves.
TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // A widget does not own its style, so the field parents it.
  auto* repeatStyle = new TSpinRepeatStyle;
  repeatStyle->setParent(this);
  setStyle(repeatStyle);
  setValue(kDefaultErrorLevel);
}

int TSpinEdit::value() const { return SpinFieldValue(text().toStdString()); }

void TSpinEdit::setValue(int value) {
  lineEdit()->setText(QString::number(std::clamp(value, kMinErrorLevel, kMaxErrorLevel)));
}

// The clamp in setValue() stops an overshoot at the limit: 18 and ten steps up give 20.
void TSpinEdit::stepBy(int steps) {
  setValue(value() + steps);
  selectAll();
}

// Both arrows stay live at the limits, where a step writes the same number again.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
}

// Any text may stand; the refused characters never get this far.
QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

bool TSpinEdit::IsRefused(const QKeyEvent& event) const {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return true;
  const QString typed = event.text();
  if (typed.size() != 1 || !typed.front().isPrint()) return false;  // editing keys work as usual
  // Lets shortcuts such as Ctrl+V through.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QChar c = typed.front();
  return !((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || typed == locale().decimalPoint());
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (IsRefused(*event)) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // No result means no whole number, and the text stays.
  if (const auto clamped = ClampedSpinFieldValue(text().toStdString()))
    lineEdit()->setText(QString::number(*clamped));
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace lqas
