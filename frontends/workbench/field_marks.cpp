// SPDX-License-Identifier: MIT
#include "workbench/field_marks.h"

#include <QStyle>
#include <QWidget>

namespace lqas {

void MarkField(QWidget* field, const QString& problem) {
  const bool invalid = !problem.isEmpty();
  if (IsMarkedInvalid(field) == invalid && field->toolTip() == problem) return;
  field->setProperty("invalid", invalid);
  field->setToolTip(problem);
  field->setAccessibleDescription(problem);
  // A dynamic property reaches the style sheet only after a repolish.
  field->style()->unpolish(field);
  field->style()->polish(field);
  field->update();
}

bool IsMarkedInvalid(const QWidget* field) { return field->property("invalid").toBool(); }

}  // namespace lqas
