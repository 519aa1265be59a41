// SPDX-License-Identifier: MIT
#pragma once

// Bars that stand above a page's results and say what the results alone
// cannot: that they are out of date while a field is refused, or why
// there are none.

#include <QLabel>
#include <QString>

namespace lqas {

class ResultNote : public QLabel {
  Q_OBJECT

 public:
  enum class TKind { Stale, Empty };

  // Named "stale" or "empty"; hidden until given a text.
  explicit ResultNote(TKind kind, QWidget* parent = nullptr);

  // Hides the bar for an empty text. The results shown are of the last
  // inputs accepted, or of the built-in ones when saved inputs were
  // refused and none have been accepted since.
  void say(const QString& text, bool builtInResults = false);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  TKind kind_;
};

}  // namespace lqas
