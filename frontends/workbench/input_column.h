// SPDX-License-Identifier: MIT
#pragma once

// A page's column of input boxes, scrolled when the window is too short
// for all of them: as wide as they ask, as short as a small screen needs.

#include <QScrollArea>

class QVBoxLayout;

namespace lqas {

class InputColumn : public QScrollArea {
  Q_OBJECT

 public:
  // Takes the boxes in their order, with room to spare below them.
  explicit InputColumn(QVBoxLayout* boxes, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lqas
