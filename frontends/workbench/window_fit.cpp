// SPDX-License-Identifier: MIT
#include "workbench/window_fit.h"

#include <algorithm>

namespace lqas {

// Fits a window, frame included, into a screen's free area, and supplies a frame to reckon with
// while the real one is unknown.
QRect FitWindow(const QRect& available, const QRect& window, const QMargins& frame) {
  if (available.isEmpty()) return window;
  const QRect framed = window.marginsAdded(frame);
  const QSize size = framed.size().boundedTo(available.size());
  // As size is bounded by the available one, the upper limit cannot fall below the lower, which
  // std::clamp requires. With 1000 free from 0, a frame 900 wide at 300 has the limit 100 and
  // moves there.
  const int x = std::clamp(framed.x(), available.left(), available.left() + available.width() - size.width());
  const int y = std::clamp(framed.y(), available.top(), available.top() + available.height() - size.height());
  return QRect(QPoint(x, y), size).marginsRemoved(frame);
}

QMargins FrameToFit(const QMargins& known, int titleBarHeight, int borderWidth) {
  if (!known.isNull()) return known;
  return QMargins(borderWidth, titleBarHeight + borderWidth, borderWidth, borderWidth);
}

}  // namespace lqas
