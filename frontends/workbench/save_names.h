// SPDX-License-Identifier: MIT
#pragma once

// The name a save dialog's choice is written under.

#include <QString>

namespace lqas {

// The path with the chosen file type's first extension added when its
// file name has none ("plans" under "CSV files (*.csv)" is "plans.csv");
// a name that has one, or a type of any name ("*"), keeps it as typed.
QString WithTypeExtension(const QString& path, const QString& fileType);

}  // namespace lqas
