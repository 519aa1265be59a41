// SPDX-License-Identifier: MIT
// The colours of an area's class, alike on every page that shows one.
#pragma once

#include <QColor>

namespace lqas {

// Translucent, so that both read on a light and a dark base.
inline const QColor kAboveColour(46, 160, 67, 90);
inline const QColor kModerateColour(227, 160, 8, 90);
inline const QColor kBelowColour(215, 58, 73, 90);

}  // namespace lqas
