// SPDX-License-Identifier: MIT
#include "workbench/input_fields.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

#include "input/spin_value.h"
#include "requests/request_checks.h"

namespace lqas {

QSpinBox* WholeNumberBox(int low, int high, int value, const QString& accessibleName, const QString& suffix) {
  auto* box = new QSpinBox;
  box->setRange(low, high);
  box->setValue(value);
  box->setSuffix(suffix);
  box->setAccessibleName(accessibleName);
  return box;
}

QSpinBox* ErrorLevelBox(const QString& accessibleName) {
  return WholeNumberBox(kMinErrorLevel, kMaxErrorLevel, kDefaultErrorLevel, accessibleName,
                        QStringLiteral(" %"));
}

QLineEdit* TextField(const QString& accessibleName) {
  auto* field = new QLineEdit;
  field->setAccessibleName(accessibleName);
  return field;
}

QLineEdit* PopulationField(const QString& accessibleName) {
  QLineEdit* field = TextField(accessibleName);
  field->setPlaceholderText(QCoreApplication::translate("lqas::InputFields", "infinite"));
  return field;
}

std::optional<TFieldFault> PopulationFault(const TPopulationReading& reading, std::int32_t smallest) {
  if (!reading.Valid) return UnreadPopulation(smallest);
  return CheckPopulation(reading.Size, smallest);
}

}  // namespace lqas
