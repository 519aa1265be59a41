// SPDX-License-Identifier: MIT
#pragma once

// Where a window goes so that all of it is on the screen: at twice the
// scale a size meant for a large screen no longer fits a small one.

#include <QMargins>
#include <QRect>

namespace lqas {

// The window's rectangle shrunk to the available area where it is larger,
// then moved inside it, keeping its place where it already fits; the
// frame around it is fitted too.
QRect FitWindow(const QRect& available, const QRect& window, const QMargins& frame = {});

// The frame to fit: the one the window manager drew, or, before it has
// drawn one (margins of zero), a title bar and borders of the style's
// sizes, so that a window sized before it is shown still fits once it is.
QMargins FrameToFit(const QMargins& known, int titleBarHeight, int borderWidth);

}  // namespace lqas
