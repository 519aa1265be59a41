// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace lqas {

// A dark palette for the Fusion style, for desktops that give none.
QPalette DarkPalette();

}  // namespace lqas
