// SPDX-License-Identifier: MIT
#pragma once

// Form rows whose labels are set, and set again, after the row is made:
// each label is its field's buddy, so that its mnemonic focuses the field.

#include <QString>

class QFormLayout;
class QWidget;

namespace lqas {

void AddFormRow(QFormLayout* form, QWidget* field);
void SetRowLabel(QFormLayout* form, QWidget* field, const QString& label);

}  // namespace lqas
