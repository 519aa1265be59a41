// SPDX-License-Identifier: MIT
#pragma once

// The input fields the pages share, each with its accessible name.

#include <QString>

class QLineEdit;
class QSpinBox;

namespace lqas {

QSpinBox* WholeNumberBox(int low, int high, int value, const QString& accessibleName,
                         const QString& suffix = {});

// 1 … 20 %, starting at 10.
QSpinBox* ErrorLevelBox(const QString& accessibleName);

QLineEdit* TextField(const QString& accessibleName);

// Empty, standing for an infinite population, until a size is typed.
QLineEdit* PopulationField(const QString& accessibleName);

}  // namespace lqas
