// SPDX-License-Identifier: MIT
#include "workbench/input_column.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lqas {

InputColumn::InputColumn(QVBoxLayout* boxes, QWidget* parent) : QScrollArea(parent) {
  auto* contents = new QWidget;
  boxes->setContentsMargins(0, 0, 0, 0);
  contents->setLayout(boxes);
  setWidget(contents);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  contents->installEventFilter(this);
}

// Texts in another language change the width the boxes ask for.
bool InputColumn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

// Wide enough for the boxes and a scroll bar beside them, whatever the
// language's labels.
QSize InputColumn::sizeHint() const {
  const QSize boxes = widget()->sizeHint();
  return {boxes.width() + verticalScrollBar()->sizeHint().width(), boxes.height()};
}

QSize InputColumn::minimumSizeHint() const { return {sizeHint().width(), 0}; }

}  // namespace lqas
