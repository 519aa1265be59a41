// SPDX-License-Identifier: MIT
#include "workbench/criteria_fields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "workbench/field_marks.h"
#include "workbench/form_rows.h"
#include "workbench/input_fields.h"

namespace lqas {

// Builds the box of standards, error levels and population, and carries values both ways: input()
// gathers what is typed, and the mark methods put a refusal back on the field it concerns. The
// fields themselves hold the state; only the population's label is kept beside them, for
// retranslate to use again. The defaults are filled in before the fields are connected, so
// construction emits no changed(). Any later change does, whether typed or made by setValues.
CriteriaFields::CriteriaFields(const QString& populationLabel, QWidget* parent)
    : QGroupBox(parent),
      lower_(TextField({})),
      upper_(TextField({})),
      upperError_(ErrorLevelBox({})),
      lowerError_(ErrorLevelBox({})),
      population_(PopulationField({})),
      populationLabel_(populationLabel) {
  form_ = new QFormLayout(this);
  for (QWidget* field :
       std::initializer_list<QWidget*>{lower_, upper_, upperError_, lowerError_, population_})
    AddFormRow(form_, field);
  retranslate();
  setValues(QString::fromUtf8(kDefaultLowerStandardText), QString::fromUtf8(kDefaultUpperStandardText),
            kDefaultUpperErrorLevel, kDefaultLowerErrorLevel);
  for (QLineEdit* field : {lower_, upper_, population_})
    connect(field, &QLineEdit::textChanged, this, &CriteriaFields::changed);
  for (QSpinBox* box : {upperError_, lowerError_})
    connect(box, &QSpinBox::valueChanged, this, &CriteriaFields::changed);
  NameInputs(savedInputs());
}

// Nothing is refused here: the standards go on as text, and the population as a reading that may
// itself stand for a failure, which markPopulationReading turns into words.
TCriteriaInput CriteriaFields::input() const {
  return {.Lower = CoreNumberText(lower_->text()),
          .Upper = CoreNumberText(upper_->text()),
          .UpperErrorLevel = upperError_->value(),
          .LowerErrorLevel = lowerError_->value(),
          .Population = ReadPopulationField(population_->text())};
}

// True only when both are blank, spaces included: "80" beside an empty field gives false, so a
// half-filled pair does not count as empty.
bool CriteriaFields::standardsEmpty() const {
  return lower_->text().trimmed().isEmpty() && upper_->text().trimmed().isEmpty();
}

QString CriteriaFields::lowerText() const { return lower_->text(); }
QString CriteriaFields::upperText() const { return upper_->text(); }

// An empty optional equals neither enumerator, so both marks are cleared. UpperStandard marks the
// upper field and clears the lower one, so a mark from an earlier refusal never stays behind.
void CriteriaFields::markStandards(std::optional<TInputField> field, const QString& problem) {
  MarkField(lower_, field == TInputField::LowerStandard ? problem : QString());
  MarkField(upper_, field == TInputField::UpperStandard ? problem : QString());
}

// markOutcome's path for a refusal. When the field is not one of the two standards, both are
// cleared, yet the problem is still returned for the page to show.
QString CriteriaFields::markRefusal(TInputField field, const QString& problem) {
  markStandards(field, problem);
  return problem;
}

void CriteriaFields::markPopulation(const QString& problem) { MarkField(population_, problem); }

// An accepted reading gives an empty problem, and passing that on is what clears an earlier mark.
QString CriteriaFields::markPopulationReading(const TPopulationReading& reading) {
  const std::optional<TFieldFault> fault = PopulationFault(reading);
  const QString problem = fault ? FaultText(*fault) : QString();
  markPopulation(problem);
  return problem;
}

void CriteriaFields::addRow(const QString& label, QWidget* field) { form_->addRow(label, field); }

void CriteriaFields::setRowLabel(QWidget* field, const QString& label) { SetRowLabel(form_, field, label); }

void CriteriaFields::retranslate() {
  setTitle(tr("Standards"));
  lower_->setAccessibleName(tr("Lower standard (%)"));
  upper_->setAccessibleName(tr("Upper standard (%)"));
  upperError_->setAccessibleName(tr("Upper error level"));
  lowerError_->setAccessibleName(tr("Lower error level"));
  // The letter after & is the row's Alt key, so these four rows need different ones: L, U, P and
  // R.
  setRowLabel(lower_, tr("&Lower standard (%):"));
  setRowLabel(upper_, tr("&Upper standard (%):"));
  // Alt+E and Alt+F are the menus'.
  setRowLabel(upperError_, tr("U&pper error level:"));
  setRowLabel(lowerError_, tr("Lower e&rror level:"));
  setPopulationLabel(populationLabel_);
}

// The label is kept because retranslate applies it again. The colon is added through a
// translatable pattern, as some languages set a space before it; the accessible name is given the
// label without it.
void CriteriaFields::setPopulationLabel(const QString& label) {
  populationLabel_ = label;
  RetranslatePopulationField(population_, label);
  setRowLabel(population_, tr("%1:", "a field's label").arg(label));
}

// Only the row is hidden: input() still reads the field's text and savedInputs() still lists it.
void CriteriaFields::hidePopulation() { form_->setRowVisible(population_, false); }

// Each setter that really changes its field emits changed() at once, so a listener can see the new
// lower standard beside the old upper one before the last call is done. Leaving out populationText
// empties that field.
void CriteriaFields::setValues(const QString& lowerText, const QString& upperText, int upperLevel,
                               int lowerLevel, const QString& populationText) {
  lower_->setText(lowerText);
  upper_->setText(upperText);
  upperError_->setValue(upperLevel);
  lowerError_->setValue(lowerLevel);
  population_->setText(populationText);
}

int CriteriaFields::upperErrorLevel() const { return upperError_->value(); }
int CriteriaFields::lowerErrorLevel() const { return lowerError_->value(); }
QString CriteriaFields::populationText() const { return population_->text(); }

TSavedInputs CriteriaFields::savedInputs() const {
  return {{lower_, QStringLiteral("lower")},
          {upper_, QStringLiteral("upper")},
          {upperError_, QStringLiteral("upperError")},
          {lowerError_, QStringLiteral("lowerError")},
          {population_, QStringLiteral("population")}};
}

}  // namespace lqas
