// SPDX-License-Identifier: MIT
#include "workbench/form_rows.h"

#include <QFormLayout>
#include <QLabel>

namespace lqas {

void AddFormRow(QFormLayout* form, QWidget* field) {
  auto* label = new QLabel;
  label->setBuddy(field);
  // The label starts without text but must exist already: SetRowLabel finds it through the field
  // and does nothing where a row has none.
  form->addRow(label, field);
}

void SetRowLabel(QFormLayout* form, QWidget* field, const QString& label) {
  if (auto* shown = qobject_cast<QLabel*>(form->labelForField(field))) shown->setText(label);
}

}  // namespace lqas
