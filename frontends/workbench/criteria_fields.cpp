// SPDX-License-Identifier: MIT
#include "workbench/criteria_fields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

#include "input/standard_number.h"
#include "workbench/field_marks.h"
#include "workbench/input_fields.h"

namespace lqas {

CriteriaFields::CriteriaFields(const QString& populationLabel, QWidget* parent)
    : QGroupBox(tr("Standards"), parent),
      lower(TextField(tr("Lower standard (%)"))),
      upper(TextField(tr("Upper standard (%)"))),
      upperError(ErrorLevelBox(tr("Upper error level"))),
      lowerError(ErrorLevelBox(tr("Lower error level"))),
      population(PopulationField(populationLabel)) {
  form_ = new QFormLayout(this);
  QFormLayout* form = form_;
  form->addRow(tr("&Lower standard (%):"), lower);
  form->addRow(tr("&Upper standard (%):"), upper);
  form->addRow(tr("Upper &error level:"), upperError);
  form->addRow(tr("Lower e&rror level:"), lowerError);
  form->addRow(populationLabel + QStringLiteral(":"), population);
  setValues(QStringLiteral("50"), QStringLiteral("80"), 10, 10);
  for (QLineEdit* field : {lower, upper, population})
    connect(field, &QLineEdit::textChanged, this, &CriteriaFields::changed);
  for (QSpinBox* box : {upperError, lowerError})
    connect(box, &QSpinBox::valueChanged, this, &CriteriaFields::changed);
}

TCriteriaInput CriteriaFields::input() const {
  return {.Lower = CoreNumberText(lower->text()),
          .Upper = CoreNumberText(upper->text()),
          .UpperErrorLevel = upperError->value(),
          .LowerErrorLevel = lowerError->value(),
          .Population = ReadPopulationField(population->text())};
}

bool CriteriaFields::standardsEmpty() const {
  return lower->text().trimmed().isEmpty() && upper->text().trimmed().isEmpty();
}

QString CriteriaFields::lowerText() const { return lower->text(); }
QString CriteriaFields::upperText() const { return upper->text(); }

void CriteriaFields::markStandards(std::optional<TInputField> field, const QString& problem) {
  MarkField(lower, field == TInputField::LowerStandard ? problem : QString());
  MarkField(upper, field == TInputField::UpperStandard ? problem : QString());
}

QString CriteriaFields::markRefusal(TInputField field, const std::string& message) {
  const QString problem = QString::fromStdString(message);
  markStandards(field, problem);
  return problem;
}

// The overflow names no field: the standards are read lower first, so the
// lower one is at fault when its text overflows, else the upper one.
QString CriteriaFields::markOverflow(const std::string& message) {
  const bool lowerOverflows = ReadStandardNumber(input().Lower).Status == TNumberStatus::Overflow;
  return markRefusal(lowerOverflows ? TInputField::LowerStandard : TInputField::UpperStandard, message);
}

void CriteriaFields::markPopulation(const QString& problem) { MarkField(population, problem); }

QString CriteriaFields::markPopulationReading(const TPopulationReading& reading) {
  const QString problem = reading.Valid ? QString() : PopulationProblem(1);
  markPopulation(problem);
  return problem;
}

void CriteriaFields::hidePopulation() { form_->setRowVisible(population, false); }

void CriteriaFields::setValues(const QString& lowerText, const QString& upperText, int upperLevel,
                               int lowerLevel, const QString& populationText) {
  lower->setText(lowerText);
  upper->setText(upperText);
  upperError->setValue(upperLevel);
  lowerError->setValue(lowerLevel);
  population->setText(populationText);
}

void CriteriaFields::save(QSettings& settings) const {
  settings.setValue(QStringLiteral("lower"), lower->text());
  settings.setValue(QStringLiteral("upper"), upper->text());
  settings.setValue(QStringLiteral("upperError"), upperError->value());
  settings.setValue(QStringLiteral("lowerError"), lowerError->value());
  settings.setValue(QStringLiteral("population"), population->text());
}

void CriteriaFields::restore(const QSettings& settings) {
  setValues(settings.value(QStringLiteral("lower"), lower->text()).toString(),
            settings.value(QStringLiteral("upper"), upper->text()).toString(),
            settings.value(QStringLiteral("upperError"), upperError->value()).toInt(),
            settings.value(QStringLiteral("lowerError"), lowerError->value()).toInt(),
            settings.value(QStringLiteral("population"), population->text()).toString());
}

}  // namespace lqas
