// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSpinBox>

namespace lqas {

// A whole-number spin field from 1 to 20 that, unlike QSpinBox, lets any
// text stand: it refuses only characters that cannot be part of a number
// (and Enter) with a beep, brings a typed whole number into range when the
// focus leaves, and leaves other text alone. Its value is read from the text
// (spin_value.h), so a text that is not a whole number reads as 1.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int value() const;
  void setValue(int value);
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool IsRefused(const QKeyEvent& event) const;
};

}  // namespace lqas
