// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace lqas {

// The first letter in capitals, for a fault's words that start a sentence.
inline QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace lqas
